#!/usr/bin/env python3
"""Writes the match-object templates, resources/MatchObjects/<MatchType name>.json.

Each kind is a mesh built from primitives (docs/meshes.md), a Rigidbody, one collider and the
layer "Match". Shapes that need arithmetic (spots on a curved surface, seams on a ball, a curve
of beads) are easier to keep right here than by hand in JSON, so the files are written by this
script: change a kind here and run it again (python3 tools/match_preview/match_objects.py).

Every kind fits in about a one-unit box centred on its origin, so a heap of mixed kinds looks
even, and faces the board camera (-Z, from above) with its most telling side.
"""

import json
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "resources", "MatchObjects")


def r(value):
    return round(value, 4)


def vec(values):
    return [vec(v) if isinstance(v, (list, tuple)) else r(v) for v in values]


def part(shape, color, **members):
    """One primitive; position, rotation, scale, radii and size are lists of three."""
    p = {"shape": shape}
    for key, value in members.items():
        if isinstance(value, (list, tuple)):
            value = vec(value)
        elif isinstance(value, float):
            value = r(value)
        p[key] = value
    p["color"] = color
    return p


def flat_patch(color, radius, segments, position, rotation):
    """A flat polygon facing its +Y, seen from that side only: a patch of colour on a surface.
    It is a one-step lathe with no caps, so it costs its face's triangles and nothing more (a thin
    cylinder would add walls and a bottom that the surface hides anyway)."""
    return part("lathe", color, profile=[[radius, 0], [0, 0]], segments=segments, caps=False,
                position=position, rotation=rotation)


def dome(color, radii, segments, position, rotation):
    """The outer half of an ellipsoid (radii along its own X, Y, Z), rising along +Y from its
    centre: a bump on a surface. The half inside the surface is never seen, and a whole
    ellipsoid draws it all the same; this costs half the triangles for the same look."""
    return part("lathe", color, profile=[[1, 0], [0.7071, 0.7071], [0, 1]], segments=segments,
                caps=False, smoothAngle=60, scale=radii, position=position, rotation=rotation)


def normalize(d):
    length = math.sqrt(sum(c * c for c in d))
    return [c / length for c in d]


def turn_y_to(d):
    """Euler degrees (applied Z, then X, then Y) that turn the shape's Y axis onto direction d."""
    d = normalize(d)
    tilt = math.degrees(math.acos(max(-1.0, min(1.0, d[1]))))
    heading = math.degrees(math.atan2(d[0], d[2])) if abs(d[1]) < 0.9999 else 0.0
    return [tilt, heading, 0]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def add(a, b, scale=1.0):
    return [x + scale * y for x, y in zip(a, b)]


def frame_rotation(x_axis, y_axis):
    """Euler degrees (applied Z, then X, then Y) that turn the shape's X and Y axes onto the two
    given perpendicular directions (Z follows)."""
    x_axis, y_axis = normalize(x_axis), normalize(y_axis)
    z_axis = cross(x_axis, y_axis)
    # The columns of the rotation are the images of X, Y and Z; it is Ry * Rx * Rz.
    m = [[x_axis[i], y_axis[i], z_axis[i]] for i in range(3)]
    a = math.asin(max(-1.0, min(1.0, -m[1][2])))
    b = math.atan2(m[0][2], m[2][2])
    c = math.atan2(m[1][0], m[1][1])
    return [math.degrees(a), math.degrees(b), math.degrees(c)]


def lathe_surface(profile, y):
    """The radius and the slope dr/dy of a lathe profile at height y."""
    for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
        if min(y0, y1) <= y <= max(y0, y1) and y0 != y1:
            slope = (r1 - r0) / (y1 - y0)
            return r0 + slope * (y - y0), slope
    return 0.0, 0.0


def rotate(euler, v):
    """v turned by Euler degrees (applied Z, then X, then Y)."""
    a, b, c = (math.radians(e) for e in euler)
    x, y, z = v
    x, y = x * math.cos(c) - y * math.sin(c), x * math.sin(c) + y * math.cos(c)
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    x, z = x * math.cos(b) + z * math.sin(b), -x * math.sin(b) + z * math.cos(b)
    return [x, y, z]


def on_sphere(radius, theta, phi):
    """The point at polar angle theta (from +Y) and azimuth phi (from +Z towards +X)."""
    return [radius * math.sin(theta) * math.sin(phi), radius * math.cos(theta),
            radius * math.sin(theta) * math.cos(phi)]


def sphere_collider(radius, center=None):
    fields = {"radius": r(radius)}
    if center:
        fields["center"] = vec(center)
    return {"class": "SphereCollider", "fields": fields}


def box_collider(size, center=None):
    fields = {"size": vec(size)}
    if center:
        fields["center"] = vec(center)
    return {"class": "BoxCollider", "fields": fields}


def capsule_collider(radius, height, direction="Y"):
    return {"class": "CapsuleCollider", "fields": {"radius": r(radius), "height": r(height),
                                                   "direction": direction}}


def hull_collider():
    # The convex hull of the object's own mesh: fits any shape, and the hull stays small.
    return {"class": "MeshCollider"}


KINDS = {}


def kind(number):
    def register(build):
        KINDS[build.__name__] = (number, build)
        return build
    return register


# --- Fruit --------------------------------------------------------------------------------

def apple_body(color, stem, leaf):
    profile = [[0, -0.36], [0.16, -0.41], [0.33, -0.33], [0.43, -0.14], [0.45, 0.06],
               [0.41, 0.24], [0.31, 0.36], [0.16, 0.38], [0.06, 0.33], [0, 0.3]]
    return [
        part("lathe", color, profile=profile, segments=28),
        part("cylinder", stem, radius=0.028, topRadius=0.022, height=0.24, segments=8,
             position=[0.01, 0.42, 0], rotation=[0, 0, -12]),
        part("ellipsoid", leaf, radii=[0.15, 0.018, 0.07], segments=12, rings=6,
             position=[0.13, 0.46, 0.0], rotation=[0, 20, 28]),
        # The dry calyx in the dimple underneath: an apple lying upside down is still an apple.
        part("star", stem, points=5, outerRadius=0.07, innerRadius=0.03, depth=0.03,
             position=[0, -0.37, 0], rotation=[90, 0, 0]),
    ]


@kind(0)
def Apple():
    return apple_body("#D5262B", "#5B3A1E", "#3E9A32"), sphere_collider(0.44)


@kind(30)
def GreenApple():
    return apple_body("#9CD23C", "#5B3A1E", "#2F7D2A"), sphere_collider(0.44)


@kind(1)
def Blueberry():
    parts = []
    berries = [([-0.2, -0.1, 0.05], 0.24), ([0.2, -0.1, 0.02], 0.24), ([0.0, -0.08, -0.22], 0.23),
               ([0.02, 0.2, 0.0], 0.24)]
    for center, radius in berries:
        parts.append(part("ellipsoid", "#3A4FA8", radii=[radius, radius * 0.88, radius],
                          segments=18, rings=10, position=center))
        # The five-pointed crown every blueberry shows on top.
        top = [center[0], center[1] + radius * 0.86, center[2]]
        parts.append(part("star", "#1F2A5C", points=5, outerRadius=radius * 0.36,
                          innerRadius=radius * 0.2, depth=0.03, position=top, rotation=[90, 0, 0]))
    parts.append(part("ellipsoid", "#4F9E3A", radii=[0.16, 0.02, 0.08], segments=12, rings=6,
                      position=[0.16, 0.45, 0.02], rotation=[0, 30, 25]))
    return parts, hull_collider()


@kind(17)
def Mangosteen():
    # A squat, deep wine-purple fruit under a broad cap of four thick, bright green sepals that
    # reach well down its shoulders: the green cross on dark purple is what no other kind shows.
    skin, sepal, stalk = "#62204F", "#5FA33B", "#4F7A26"
    radii = [0.44, 0.35, 0.44]
    centre = [0, -0.06, 0]
    parts = [part("ellipsoid", skin, radii=radii, segments=22, rings=11, position=centre)]

    def surface(theta, phi, lift):
        s, c = math.sin(theta), math.cos(theta)
        normal = normalize([s * math.sin(phi) / radii[0], c / radii[1], s * math.cos(phi) / radii[2]])
        at = [centre[0] + radii[0] * s * math.sin(phi), centre[1] + radii[1] * c,
              centre[2] + radii[2] * s * math.cos(phi)]
        return add(at, normal, lift), normal
    for i in range(4):
        phi = math.radians(45 + 90 * i)
        pos, normal = surface(0.55, phi, 0.025)
        across = [math.cos(phi), 0, -math.sin(phi)]
        parts.append(part("ellipsoid", sepal, radii=[0.16, 0.05, 0.22], segments=12, rings=6,
                          position=pos, rotation=frame_rotation(across, normal)))
    parts.append(part("cylinder", sepal, radius=0.11, topRadius=0.09, height=0.05, segments=12,
                      position=[0, 0.3, 0]))
    parts.append(part("cylinder", stalk, radius=0.05, topRadius=0.04, height=0.16, segments=8,
                      position=[0.01, 0.39, 0], rotation=[0, 0, -8]))
    # Underneath, the flower's scar: a rosette of flat olive lobes, so that a fruit lying on its
    # side or upside down still shows more than a dark ball.
    for i in range(6):
        phi = 2 * math.pi * i / 6
        pos, normal = surface(math.pi - 0.17, phi, 0.004)
        across = [math.cos(phi), 0, -math.sin(phi)]
        parts.append(part("ellipsoid", "#7A7A3A", radii=[0.035, 0.012, 0.065], segments=8, rings=4,
                          position=pos, rotation=frame_rotation(across, normal)))
    # The hull, not a ball: the fruit is squat, and it comes to rest on its base more often.
    return parts, hull_collider()


@kind(19)
def Orange():
    # A bright yellow-orange ball, perfectly round, its peel dimpled all over (shallow pits,
    # evenly spread), with a stalk and two broad leaves standing up past its outline.
    peel, pit, leaf = "#FFA31A", "#F3930F", "#3E9A32"
    radius = 0.43
    parts = [part("sphere", peel, radius=radius, segments=24, rings=12)]
    count = 90
    golden = math.pi * (3 - math.sqrt(5))
    for i in range(count):
        theta = math.acos(1 - 2 * (i + 0.5) / count)
        if theta < 0.3:
            continue  # the stalk's button sits there
        d = on_sphere(1.0, theta, golden * i)
        parts.append(flat_patch(pit, 0.024, 5, [c * (radius + 0.002) for c in d], turn_y_to(d)))
    parts.append(part("star", "#4E7A22", points=5, outerRadius=0.07, innerRadius=0.035, depth=0.03,
                      position=[0, radius - 0.005, 0], rotation=[90, 0, 0]))
    parts.append(part("cylinder", "#5B3A1E", radius=0.025, topRadius=0.02, height=0.09, segments=8,
                      position=[0, radius + 0.03, 0]))
    for heading, tilt in ((75, 14), (-120, 6)):
        d = [math.sin(math.radians(heading)), 0, math.cos(math.radians(heading))]
        lean = math.radians(tilt)
        along = [math.cos(lean) * d[0], math.sin(lean), math.cos(lean) * d[2]]
        up = [-math.sin(lean) * d[0], math.cos(lean), -math.sin(lean) * d[2]]
        parts.append(part("ellipsoid", leaf, radii=[0.09, 0.02, 0.19], segments=12, rings=6,
                          position=add([0, radius + 0.04, 0], along, 0.19),
                          rotation=frame_rotation(cross(up, along), up)))
    return parts, sphere_collider(radius)


@kind(16)
def Mango():
    # An oval, slightly flattened fruit that ripens from a green stalk end through yellow to a red
    # tip, the blend all round it, so that from any side it is not a plain orange ball.
    profile = [[0, -0.46], [0.15, -0.42], [0.24, -0.3], [0.29, -0.13], [0.3, 0.04], [0.28, 0.2],
               [0.22, 0.33], [0.12, 0.43], [0, 0.46]]
    # Colour stops along the axis; narrow bands between them make a smooth enough blend.
    stops = [(-0.46, (0.88, 0.27, 0.17)), (-0.2, (0.94, 0.48, 0.16)), (0.05, (0.97, 0.76, 0.2)),
             (0.24, (0.77, 0.75, 0.23)), (0.46, (0.5, 0.67, 0.22))]

    def colour_at(y):
        for (y0, c0), (y1, c1) in zip(stops, stops[1:]):
            if y0 <= y <= y1:
                t = (y - y0) / (y1 - y0)
                return [round(a + (b - a) * t, 3) for a, b in zip(c0, c1)]
        return list(stops[-1][1])
    # The fruit's axis, stalk end up, turned to lie along X with the stalk end a little raised.
    turn = [0, 0, 78]
    parts = []
    count = 10
    for i in range(count):
        low, high = -0.46 + 0.92 * i / count, -0.46 + 0.92 * (i + 1) / count
        band = [[lathe_surface(profile, low)[0], low]]
        band += [p for p in profile if low < p[1] < high]
        band.append([lathe_surface(profile, high)[0], high])
        parts.append(part("lathe", colour_at((low + high) / 2), profile=band, segments=20, caps=False,
                          rotation=turn, scale=[1, 1, 0.86]))
    stalk_end = rotate(turn, [0, 0.46, 0])
    parts.append(part("cylinder", "#5B3A1E", radius=0.025, height=0.1, segments=8,
                      position=add(stalk_end, normalize(stalk_end), 0.03), rotation=[0, 0, 60]))
    return parts, hull_collider()


@kind(10)
def Grape():
    parts = []
    rows = [(0.24, 5, 0.25), (0.07, 5, 0.22), (-0.09, 4, 0.16), (-0.24, 3, 0.09), (-0.37, 1, 0.0)]
    for y, count, spread in rows:
        for i in range(count):
            a = 2 * math.pi * i / count + y * 3
            parts.append(part("sphere", "#7B2E8E", radius=0.13, segments=14, rings=8,
                              position=[spread * math.sin(a), y, spread * math.cos(a) * 0.8]))
    parts.append(part("sphere", "#7B2E8E", radius=0.13, segments=14, rings=8, position=[0, 0.19, 0]))
    parts.append(part("cylinder", "#6B4A24", radius=0.03, topRadius=0.025, height=0.16, segments=8,
                      position=[0, 0.41, 0], rotation=[0, 0, 10]))
    parts.append(part("ellipsoid", "#4F9E3A", radii=[0.2, 0.02, 0.12], segments=12, rings=6,
                      position=[0.16, 0.42, 0], rotation=[0, 0, 20]))
    return parts, hull_collider()


@kind(27)
def Strawberry():
    profile = [[0, -0.44], [0.1, -0.4], [0.24, -0.24], [0.35, -0.02], [0.39, 0.16], [0.33, 0.3],
               [0.16, 0.35], [0, 0.34]]
    parts = [part("lathe", "#E0252E", profile=profile, segments=24)]
    # Seeds in staggered rings over the berry's surface.
    def radius_at(y):
        for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
            if y0 <= y <= y1:
                return r0 + (r1 - r0) * (y - y0) / (y1 - y0)
        return 0.0
    for ring, y in enumerate([-0.3, -0.17, -0.04, 0.09, 0.21]):
        count = 6 + (2 if y > -0.2 else 0)
        for i in range(count):
            a = 2 * math.pi * (i + 0.5 * (ring % 2)) / count
            rr = radius_at(y) + 0.005
            # Long along the berry, thin outwards.
            outwards = [math.sin(a), 0, math.cos(a)]
            parts.append(dome("#F6E27A", [0.035, 0.015, 0.02], 6, [rr * math.sin(a), y, rr * math.cos(a)],
                              frame_rotation([0, 1, 0], outwards)))
    for i in range(6):
        a = 2 * math.pi * i / 6
        parts.append(part("ellipsoid", "#3E9A32", radii=[0.05, 0.02, 0.17], segments=10, rings=6,
                          position=[0.13 * math.sin(a), 0.36, 0.13 * math.cos(a)],
                          rotation=[-12, math.degrees(a), 0]))
    parts.append(part("cylinder", "#3E7A2A", radius=0.025, height=0.12, segments=8, position=[0, 0.42, 0]))
    return parts, hull_collider()


@kind(23)
def Pineapple():
    parts = [part("ellipsoid", "#D99A2B", radii=[0.27, 0.32, 0.27], segments=24, rings=12,
                  position=[0, -0.17, 0])]
    # The scales: darker bumps in a diamond pattern.
    for ring, theta in enumerate([0.75, 1.05, 1.35, 1.65, 1.95, 2.25]):
        for i in range(9):
            phi = 2 * math.pi * (i + 0.5 * (ring % 2)) / 9
            s = math.sin(theta)
            pos = [0.27 * s * math.sin(phi), -0.17 + 0.32 * math.cos(theta), 0.27 * s * math.cos(phi)]
            normal = [s * math.sin(phi) / 0.27, math.cos(theta) / 0.32, s * math.cos(phi) / 0.27]
            parts.append(dome("#A8681C", [0.05, 0.02, 0.05], 6, pos, turn_y_to(normal)))
    for layer, (count, tilt, length, y) in enumerate([(7, 40, 0.3, 0.12), (5, 20, 0.36, 0.15),
                                                     (3, 6, 0.34, 0.2)]):
        for i in range(count):
            phi = 2 * math.pi * (i + 0.3 * layer) / count
            t = math.radians(tilt)
            d = [math.sin(t) * math.sin(phi), math.cos(t), math.sin(t) * math.cos(phi)]
            pos = [0.04 * math.sin(phi) + d[0] * length / 2, y + d[1] * length / 2,
                   0.04 * math.cos(phi) + d[2] * length / 2]
            parts.append(part("ellipsoid", "#3F8F2F" if layer != 1 else "#2F7326",
                              radii=[0.06, length / 2, 0.02], segments=8, rings=6, position=pos,
                              rotation=turn_y_to(d)))
    return parts, hull_collider()


@kind(24)
def Pumpkin():
    # Squat and deep red-orange: ten ribbed lobes in two tones round a sunken top, and a thick
    # green-brown stalk with a curl of tendril; wider than tall, unlike every round fruit.
    light, dark, well = "#F06A10", "#D2530A", "#B8460A"
    parts = [part("ellipsoid", well, radii=[0.3, 0.25, 0.3], segments=16, rings=8,
                  position=[0, -0.05, 0])]
    lobes = 10
    for i in range(lobes):
        a = 2 * math.pi * i / lobes
        parts.append(part("ellipsoid", light if i % 2 == 0 else dark, radii=[0.15, 0.3, 0.22],
                          segments=14, rings=10,
                          position=[0.27 * math.sin(a), -0.05, 0.27 * math.cos(a)],
                          rotation=[0, math.degrees(a), 0]))
    stem = "#5E6B24"
    parts.append(part("cylinder", stem, radius=0.1, topRadius=0.065, height=0.07, segments=10,
                      position=[0, 0.2, 0]))
    parts.append(part("cylinder", stem, radius=0.065, topRadius=0.05, height=0.2, segments=10,
                      position=[0.03, 0.32, 0], rotation=[0, 0, -16]))
    parts.append(part("torus", "#6E9A2E", radius=0.07, tubeRadius=0.014, segments=16, tubeSegments=5,
                      position=[-0.1, 0.26, -0.06], rotation=[70, 20, 0]))
    parts.append(part("ellipsoid", "#3E8A2A", radii=[0.15, 0.02, 0.1], segments=12, rings=6,
                      position=[0.17, 0.24, -0.06], rotation=[0, 30, 18]))
    return parts, hull_collider()


@kind(26)
def StarFruit():
    # A carambola lying on its side, its near end turned towards the camera so that the star of
    # its cross-section shows, and a slice of it in front: the pale five-pointed face says what
    # the fruit is.
    skin = "#DCD83A"
    axis = normalize([0.45, 0.55, -0.7])
    side = normalize(cross([0, 1, 0], axis))
    up = cross(axis, side)
    centre = [-0.1, 0.06, 0.12]
    length = 0.42  # half the fruit's length
    core = 0.19
    parts = [part("ellipsoid", skin, radii=[core, length * 0.97, core], segments=20, rings=12,
                  position=centre, rotation=frame_rotation(side, axis))]
    # Five fins, each on one side of the axis only, so the section has five points and five
    # valleys; each fin's far side stays inside the core.
    offset, reach, thickness = 0.075, 0.265, 0.095
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.35
        out = add([math.cos(a) * c for c in side], up, math.sin(a))
        across = cross(axis, out)
        parts.append(part("ellipsoid", skin if i % 2 else "#CFCB30", radii=[thickness, length, reach],
                          segments=20, rings=12, position=add(centre, out, offset),
                          rotation=frame_rotation(across, axis)))
    parts.append(part("cylinder", "#7A5A2A", radius=0.022, topRadius=0.016, height=0.08, segments=6,
                      position=add(centre, axis, -(length + 0.02)), rotation=turn_y_to(axis)))

    # The slice: a rounded five-pointed outline, a greener rind round pale flesh.
    def outline(tip, valley, steps=60):
        points = []
        for i in range(steps):
            t = 2 * math.pi * i / steps
            rr = valley + (tip - valley) * ((1 + math.cos(5 * t)) / 2) ** 1.6
            points.append([rr * math.sin(t), rr * math.cos(t)])
        return points
    slice_at, slice_turn = [0.25, -0.22, -0.24], [30, -15, 8]
    parts.append(part("extrude", "#B9C23A", outline=outline(0.21, 0.12), depth=0.07,
                      position=slice_at, rotation=slice_turn))
    parts.append(part("extrude", "#F4F0A0", outline=outline(0.19, 0.105), depth=0.076,
                      position=slice_at, rotation=slice_turn))
    # Brown seeds round the middle, between the points.
    for i in range(5):
        a = 2 * math.pi * (i + 0.5) / 5
        local = [0.055 * math.sin(a), 0.055 * math.cos(a), -0.04]
        parts.append(part("ellipsoid", "#8A6A2A", radii=[0.014, 0.024, 0.006], segments=8, rings=4,
                          position=add(slice_at, rotate(slice_turn, local)),
                          rotation=[slice_turn[0], slice_turn[1], slice_turn[2] - math.degrees(a)]))
    return parts, hull_collider()


@kind(29)
def WaterMelon():
    # A slice: rind, white layer and red flesh as nested wedges, seeds on both faces.
    def arc(radius, half_angle, steps=16):
        return [[radius * math.sin(-half_angle + 2 * half_angle * i / steps),
                 0.42 - radius * math.cos(-half_angle + 2 * half_angle * i / steps)] for i in range(steps + 1)]

    def band(inner, outer, half_angle):
        return arc(outer, half_angle) + list(reversed(arc(inner, half_angle)))
    half = math.radians(42)
    parts = [
        part("extrude", "#E8323C", outline=[[0, 0.42]] + arc(0.52, half), depth=0.25),
        part("extrude", "#F2F5D8", outline=band(0.52, 0.58, half), depth=0.235),
        part("extrude", "#2E8B3A", outline=band(0.58, 0.66, half), depth=0.22),
    ]
    for ring, radius in enumerate([0.22, 0.38]):
        count = 2 + ring
        for i in range(count):
            a = -half * 0.6 + 1.2 * half * (i + 0.5) / count
            x, y = radius * math.sin(a), 0.42 - radius * math.cos(a)
            for z in (-0.127, 0.127):
                parts.append(part("ellipsoid", "#2A1A14", radii=[0.025, 0.04, 0.01], segments=8,
                                  rings=4, position=[x, y, z], rotation=[0, 0, math.degrees(a)]))
    return parts, hull_collider()


@kind(20)
def Peanut():
    # A two-lobed shell with a waist; the net on the shell is drawn as shallow, slightly darker
    # patches in staggered rows, so the paler lattice between them reads as the ridges.
    shell, patch = "#DBAE6E", "#D0A263"
    profile = [[0, -0.47], [0.1, -0.455], [0.17, -0.41], [0.212, -0.33], [0.225, -0.24],
               [0.208, -0.14], [0.172, -0.055], [0.16, 0.0], [0.172, 0.06], [0.212, 0.15],
               [0.232, 0.25], [0.222, 0.35], [0.185, 0.42], [0.115, 0.465], [0.045, 0.482], [0, 0.485]]
    turn = math.radians(-14)

    def place(v):
        # The shell lies along X (profile y to -X), turned a little about Y.
        x, y, z = -v[1], v[0], v[2]
        return [x * math.cos(turn) + z * math.sin(turn), y, -x * math.sin(turn) + z * math.cos(turn)]
    parts = [part("lathe", shell, profile=profile, segments=26,
                  rotation=frame_rotation(place([1, 0, 0]), place([0, 1, 0])))]
    random.seed(20)
    rows = [y / 100 for y in range(-40, 43, 7) if abs(y) > 6]
    for row, y in enumerate(rows):
        rr, slope = lathe_surface(profile, y)
        count = 11
        for i in range(count):
            a = 2 * math.pi * (i + 0.5 * (row % 2) + random.uniform(-0.15, 0.15)) / count
            normal = normalize([math.sin(a), -slope, math.cos(a)])
            along = normalize([slope * math.sin(a), 1, slope * math.cos(a)])
            pos = [rr * math.sin(a), y, rr * math.cos(a)]
            size = (0.03 + 0.014 * min(rr / 0.22, 1)) * random.uniform(0.85, 1.1)
            # A flat six-sided cell just above the shell, its edges sinking into the curve: a
            # tone, with no rim.
            parts.append(flat_patch(patch, size, 6, place(add(pos, normal, 0.0025)),
                                    frame_rotation(place(along), place(normal))))
    return parts, capsule_collider(0.22, 0.97, "X")


@kind(21)
def Pepper():
    # A glossy red chilli: one smooth curved body (tapering rings of frustums joined by spheres
    # along a curve), a green cap with sepals over the shoulder and a hooked stalk.
    red, green = "#D91E18", "#3E8A2A"
    p0, p1, p2, p3 = [-0.27, 0.2, 0], [0.09, 0.22, 0], [0.42, 0.02, 0], [0.36, -0.42, 0]

    def curve(t):
        u = 1 - t
        return [u ** 3 * a + 3 * u * u * t * b + 3 * u * t * t * c + t ** 3 * d
                for a, b, c, d in zip(p0, p1, p2, p3)]

    def radius(t):
        return 0.016 + 0.21 * (1 - t) ** 1.1 * (1 + 0.4 * t)
    steps = 12
    points = [curve(i / steps) for i in range(steps + 1)]
    radii = [radius(i / steps) for i in range(steps + 1)]
    parts = []
    for i in range(steps):
        a, b = points[i], points[i + 1]
        d = add(b, a, -1)
        parts.append(part("cylinder", red, radius=radii[i], topRadius=radii[i + 1],
                          height=math.sqrt(sum(c * c for c in d)), segments=14,
                          position=add(a, d, 0.5), rotation=turn_y_to(d)))
    for i in range(steps + 1):
        # A touch smaller than the frustums they join, so the two surfaces do not fight.
        parts.append(part("sphere", red, radius=radii[i] * 0.985, segments=14, rings=7, position=points[i]))
    # A highlight along the upper side makes it read glossy.
    for i in range(1, 9):
        t = (i + 0.3) / steps
        a, b = curve(t - 0.5 / steps), curve(t + 0.5 / steps)
        tangent = normalize(add(b, a, -1))
        above = normalize(add([-tangent[1] * 0.55, tangent[0] * 0.55, 0], [0, 0, -0.8]))
        rr = radius(t)
        parts.append(part("ellipsoid", "#F8685A", radii=[0.012 + 0.1 * rr, 0.085, 0.012],
                          segments=10, rings=5, position=add(curve(t), above, rr - 0.004),
                          rotation=frame_rotation(cross(tangent, above), tangent)))
    # The cap over the shoulder, its sepals and the stalk.
    back = normalize(add(points[0], points[1], -1))
    r0 = radii[0]
    parts.append(part("sphere", green, radius=r0 * 0.85, segments=16, rings=8,
                      position=add(points[0], back, r0 * 0.4)))
    ref = cross(back, [0, 0, 1])
    for i in range(5):
        a = 2 * math.pi * i / 5 + 0.4
        out = normalize(add([math.cos(a) * c for c in ref], cross(back, ref), math.sin(a)))
        # Lying on the shoulder, pointing forwards along the body.
        theta = math.radians(58)
        normal = add([math.sin(theta) * c for c in out], back, math.cos(theta))
        tip_dir = add([math.cos(theta) * c for c in out], back, -math.sin(theta))
        pos = add(points[0], normal, r0 + 0.002)
        parts.append(part("ellipsoid", green, radii=[0.05, 0.1, 0.014], segments=10, rings=5,
                          position=pos, rotation=frame_rotation(cross(tip_dir, normal), tip_dir)))
    base = add(points[0], back, r0 * 1.2)
    parts.append(part("cylinder", "#4E7A22", radius=0.036, topRadius=0.03, height=0.12, segments=8,
                      position=base, rotation=turn_y_to(back)))
    bend = add(base, back, 0.06)
    parts.append(part("sphere", "#4E7A22", radius=0.03, segments=8, rings=4, position=bend))
    hook = normalize([0.3, 1, 0])
    parts.append(part("cylinder", "#4E7A22", radius=0.03, topRadius=0.024, height=0.12, segments=8,
                      position=add(bend, hook, 0.06), rotation=turn_y_to(hook)))
    return parts, hull_collider()


@kind(6)
def Cabbage():
    # A pale heart wrapped in layers of leaves, dark green outside and pale towards the top, with
    # pale veins (a midrib and side veins) on the outer leaves: it reads as leaves, not as a green
    # ball. Each leaf is a shell round the head whose edge curls outwards; its sphere sits a little
    # off the head's centre, sideways, so the leaf rises from one side to the other and every leaf
    # lies over its neighbour on one side and under the other, as real leaves overlap.
    head = [0, 0.02, 0]
    parts = [part("sphere", "#E6F3C4", radius=0.29, segments=14, rings=7, position=head)]

    def leaf(colour, lip_colour, direction, spread, inner, shift, sink, curl, veined,
             thickness=0.018):
        # The leaf's sphere is `sink` wider than the head's and its centre as much further in, so
        # the leaf touches the head at its middle and stands off it towards its edge.
        u = normalize(direction)
        aside = normalize(cross([0, 1, 0], u))
        centre = add(add(head, aside, shift), u, -sink)
        bend = inner + sink
        s = math.radians(spread)
        profile = [[0, bend], [bend * math.sin(s * 0.6), bend * math.cos(s * 0.6)],
                   [bend * math.sin(s), bend * math.cos(s)]]
        # The curled edge: the leaf turns outwards past its spread, then back on its outer side.
        for ds, dr in ((0.07, curl * 0.6), (0.1, curl * 1.5), (0.07, curl + thickness)):
            profile.append([(bend + dr) * math.sin(s + ds), (bend + dr) * math.cos(s + ds)])
        outer = bend + thickness
        for f in (1.0, 0.75, 0.5, 0.25):
            profile.append([outer * math.sin(s * f), outer * math.cos(s * f)])
        profile.append([0, outer])
        profile.reverse()
        lip = bend + curl * 0.8
        parts = [part("lathe", colour, profile=profile, segments=12, position=centre,
                      rotation=turn_y_to(u))]
        if lip_colour:
            # The rolled edge, a shade paler. The outer leaves go without: their edges stand off
            # the head, and a pale ring would show through the leaf that lies over them.
            parts.append(part("torus", lip_colour, radius=lip * math.sin(s + 0.12),
                              tubeRadius=0.015, segments=14, tubeSegments=4,
                              position=add(centre, u, lip * math.cos(s + 0.12)),
                              rotation=turn_y_to(u)))
        if not veined:
            return parts
        # The midrib runs from the leaf's foot up over its middle; side veins branch off it
        # upwards. Each is a flat rod lying on the leaf, short enough to follow its curve.
        up = normalize(add([0, 1, 0], u, -u[1]))

        def at(t, w):
            d = normalize(add(add([math.cos(t) * c for c in u], up, math.sin(t)), aside, w))
            return add(centre, d, outer + 0.003), d

        rods = [(-0.85 * s + 0.33 * s * i, -0.85 * s + 0.33 * s * (i + 1), 0, 0, 0.026)
                for i in range(5)]
        for t in (-0.45 * s, 0.05 * s):
            for w in (-1, 1):
                rods.append((t, t + 0.3 * s, 0, w * 0.4 * s, 0.018))
        for t0, t1, w0, w1, width in rods:
            a, _ = at(t0, w0)
            b, _ = at(t1, w1)
            mid, normal = at((t0 + t1) / 2, (w0 + w1) / 2)
            along = add(b, a, -1)
            length = math.sqrt(sum(c * c for c in along))
            # A flattened prism: its width holds to the ends, so the rods join into one line.
            parts.append(part("cylinder", "#DDF0BE", radius=width, height=length + 0.012, segments=6,
                              scale=[1, 1, 0.35], position=mid,
                              rotation=frame_rotation(cross(along, normal), along)))
        return parts

    layers = [  # colours and their edges, elevation, spread, count, radius, shift, sink, curl, veins
        (("#467F32", "#528C3C"), (None, None), -30, 52, 4, 0.41, 0.03, 0.12, 0.02, True),
        (("#86C058", "#93CA63"), ("#B2DA82", "#BCE08C"), 12, 48, 3, 0.35, 0.025, 0.05, 0.015, False),
        (("#C9E597", "#D5EBA8"), ("#E4F3C0", "#EAF6CC"), 52, 40, 2, 0.305, 0.02, 0.0, 0.01, False),
    ]
    for colours, lip_colours, elevation, spread, count, radius, shift, sink, curl, veined in layers:
        for i in range(count):
            phi = 2 * math.pi * i / count
            e = math.radians(elevation)
            direction = [math.cos(e) * math.sin(phi), math.sin(e), math.cos(e) * math.cos(phi)]
            parts += leaf(colours[i % 2], lip_colours[i % 2], direction, spread, radius, shift, sink,
                          curl, veined)
    return parts, sphere_collider(0.42)


@kind(18)
def Mushroom():
    cap = [[0, 0.34], [0.18, 0.32], [0.32, 0.24], [0.43, 0.1], [0.46, 0.0], [0.4, -0.02], [0.2, 0.02],
           [0, 0.02]]
    stem = [[0, -0.44], [0.17, -0.43], [0.19, -0.35], [0.15, -0.15], [0.13, 0.05], [0, 0.05]]
    parts = [part("lathe", "#D8262E", profile=cap, segments=28),
             part("lathe", "#F4EEDC", profile=stem, segments=18),
             part("cylinder", "#F4EEDC", radius=0.16, topRadius=0.12, height=0.05, segments=16,
                  position=[0, -0.14, 0])]
    # Pale gills under the cap, so that a mushroom on its side or upside down shows them round
    # its stem rather than a red disc.
    gills = [[0.13, 0.024], [0.2, 0.02], [0.39, -0.016], [0.396, -0.03], [0.2, 0.008], [0.13, 0.016]]
    parts.append(part("lathe", "#EFE1C6", profile=gills, segments=28))
    for i in range(16):
        phi = 2 * math.pi * i / 16
        parts.append(part("box", "#CDB48E", size=[0.008, 0.008, 0.19],
                          position=[0.3 * math.sin(phi), -0.016, 0.3 * math.cos(phi)],
                          rotation=[11, math.degrees(phi), 0]))
    # White spots on the red cap.
    for theta, phi, size in [(0.0, 0, 0.08), (0.6, 0.3, 0.07), (0.6, 2.4, 0.07), (0.65, 4.4, 0.07),
                             (1.05, 1.2, 0.06), (1.05, 3.3, 0.06), (1.0, 5.4, 0.06), (1.15, 0.2, 0.05)]:
        # The cap is roughly a half ellipsoid of radii 0.45 across and 0.34 high.
        s, c = math.sin(theta), math.cos(theta)
        pos = [0.44 * s * math.sin(phi), 0.0 + 0.335 * c, 0.44 * s * math.cos(phi)]
        normal = [s * math.sin(phi) / 0.44, c / 0.335, s * math.cos(phi) / 0.44]
        parts.append(part("ellipsoid", "#FBF7EE", radii=[size, 0.018, size], segments=10, rings=4,
                          position=pos, rotation=turn_y_to(normal)))
    return parts, hull_collider()


# --- Balls and toys -----------------------------------------------------------------------

@kind(2)
def Basketball():
    radius = 0.45
    seam = "#2A1A12"
    parts = [part("sphere", "#B9561F", radius=radius, segments=28, rings=14),
             part("torus", seam, radius=radius, tubeRadius=0.026, segments=40, tubeSegments=6),
             part("torus", seam, radius=radius, tubeRadius=0.026, segments=40, tubeSegments=6,
                  rotation=[90, 0, 0])]
    # The two curved seams, one each side.
    for side in (-1, 1):
        offset = 0.3
        parts.append(part("torus", seam, radius=math.sqrt(radius ** 2 - offset ** 2) + 0.004,
                          tubeRadius=0.026, segments=36, tubeSegments=6,
                          position=[side * offset, 0, 0], rotation=[0, 0, 90]))
    return parts, sphere_collider(radius)


@kind(9)
def Football():
    radius = 0.45
    parts = [part("sphere", "#F6F6F2", radius=radius, segments=28, rings=14)]
    golden = (1 + math.sqrt(5)) / 2
    vertices = []
    for a in (-1, 1):
        for b in (-golden, golden):
            vertices += [[0, a, b], [a, b, 0], [b, 0, a]]
    for v in vertices:
        d = normalize(v)
        pos = [c * (radius - 0.012) for c in d]
        parts.append(part("cylinder", "#1C1C1C", radius=0.15, height=0.05, segments=5,
                          position=pos, rotation=turn_y_to(d), smoothAngle=20))
    return parts, sphere_collider(radius)


@kind(4)
def Beachball():
    parts = []
    colours = ["#E53935", "#FAFAFA", "#1E88E5", "#FAFAFA", "#FDD835", "#FAFAFA"]
    for i, colour in enumerate(colours):
        a = 2 * math.pi * i / len(colours)
        parts.append(part("ellipsoid", colour, radii=[0.32, 0.45, 0.3], segments=20, rings=12,
                          position=[0.14 * math.sin(a), 0, 0.14 * math.cos(a)],
                          rotation=[0, math.degrees(a) + 90, 0]))
    parts.append(part("cylinder", "#FAFAFA", radius=0.12, height=0.06, segments=16, position=[0, 0.41, 0]))
    parts.append(part("cylinder", "#FAFAFA", radius=0.12, height=0.06, segments=16, position=[0, -0.41, 0]))
    return parts, sphere_collider(0.45)


@kind(28)
def SwimRing():
    ring, tube = 0.33, 0.14
    parts = [part("torus", "#FAFAFA", radius=ring, tubeRadius=tube, segments=36, tubeSegments=16)]
    for i in range(4):
        a = 2 * math.pi * i / 4 + math.pi / 4
        parts.append(part("cylinder", "#E53935", radius=tube + 0.006, height=0.2, segments=18,
                          position=[ring * math.sin(a), 0, ring * math.cos(a)],
                          rotation=[90, math.degrees(a) + 90, 0]))
    return parts, hull_collider()


@kind(15)
def Jigsaw():
    # One piece: two tabs out (right, top), two blanks in (left, bottom).
    half, knob, neck = 0.3, 0.11, 0.06
    outline = []
    def edge(start, end, direction):
        """From start to end, with a round tab bulging along direction (+1 out, -1 in, 0 flat)."""
        sx, sy = start
        ex, ey = end
        dx, dy = ex - sx, ey - sy
        length = math.hypot(dx, dy)
        ux, uy = dx / length, dy / length
        nx, ny = -uy, ux  # outward normal for a clockwise outline (y up)
        outline.append([sx, sy])
        if direction == 0:
            return
        mid = length / 2
        outline.append([sx + ux * (mid - neck), sy + uy * (mid - neck)])
        # The knob's circle sits just beyond the edge (a tab) or just inside it (a blank); the
        # outline runs round its far side, from the neck's start to its end.
        cx = sx + ux * mid + nx * direction * knob * 0.9
        cy = sy + uy * mid + ny * direction * knob * 0.9
        base = math.atan2(-ny * direction, -nx * direction)
        for i in range(17):
            ang = base - direction * math.radians(40 + 280 * i / 16)
            outline.append([cx + knob * math.cos(ang), cy + knob * math.sin(ang)])
        outline.append([sx + ux * (mid + neck), sy + uy * (mid + neck)])
    corners = [[-half, -half], [-half, half], [half, half], [half, -half]]
    directions = [-1, 1, 1, -1]  # left, top, right, bottom
    for i in range(4):
        edge(corners[i], corners[(i + 1) % 4], directions[i])
    return [part("extrude", "#2E86DE", outline=outline, depth=0.16, smoothAngle=30)], hull_collider()


@kind(25)
def Star():
    return [part("star", "#FFC61A", points=5, outerRadius=0.5, innerRadius=0.24, depth=0.24,
                 position=[0, -0.04, 0])], hull_collider()


@kind(12)
def Heart():
    return [part("heart", "#E5243B", width=0.92, depth=0.3, segments=48)], hull_collider()


@kind(22)
def PiggyBank():
    pink, dark = "#F4A6B8", "#D97A93"
    parts = [part("ellipsoid", pink, radii=[0.26, 0.27, 0.36], segments=24, rings=12,
                  position=[0, 0.03, 0.03])]
    # Snout (front, -Z), nostrils, eyes, ears, legs, tail and the coin slot.
    parts.append(part("cylinder", pink, radius=0.1, height=0.1, segments=16, position=[0, 0.02, -0.36],
                      rotation=[90, 0, 0]))
    parts.append(part("cylinder", dark, radius=0.085, height=0.01, segments=16, position=[0, 0.02, -0.412],
                      rotation=[90, 0, 0]))
    for side in (-1, 1):
        parts.append(part("ellipsoid", "#7A3A4A", radii=[0.018, 0.03, 0.01], segments=8, rings=4,
                          position=[side * 0.035, 0.02, -0.418]))
        parts.append(part("sphere", "#2A1A1A", radius=0.03, segments=10, rings=6,
                          position=[side * 0.12, 0.14, -0.25]))
        parts.append(part("cone", pink, radius=0.08, height=0.13, segments=12,
                          position=[side * 0.13, 0.3, -0.1], rotation=[-20, 0, -side * 25]))
        for z in (-0.18, 0.2):
            parts.append(part("cylinder", pink, radius=0.065, topRadius=0.07, height=0.16, segments=12,
                              position=[side * 0.14, -0.24, z]))
    parts.append(part("torus", pink, radius=0.04, tubeRadius=0.014, segments=12, tubeSegments=6,
                      position=[0, 0.1, 0.4], rotation=[0, 0, 90]))
    parts.append(part("box", "#6A2A3A", size=[0.03, 0.02, 0.14], position=[0, 0.3, 0.05]))
    for p in parts:
        for key in ("position", "radii", "size"):
            if key in p:
                p[key] = vec([c * 1.15 for c in p[key]])
        for key in ("radius", "height", "tubeRadius"):
            if key in p:
                p[key] = r(p[key] * 1.15)
        if "topRadius" in p:
            p["topRadius"] = r(p["topRadius"] * 1.15)
    return parts, hull_collider()


@kind(14)
def IceCreamStick():
    return [
        part("capsule", "#F7C6D4", radius=0.3, height=0.76, segments=20, rings=6, scale=[1, 1, 0.5],
             position=[0, 0.12, 0]),
        # A chocolate dip over the top, with a bite taken out of it drawn as a notch of cream.
        part("capsule", "#6B3B22", radius=0.313, height=0.52, segments=20, rings=6, scale=[1, 1, 0.53],
             position=[0, 0.24, 0]),
        part("box", "#D9B07A", size=[0.11, 0.34, 0.05], position=[0, -0.32, 0]),
    ], hull_collider()


# --- Things -------------------------------------------------------------------------------

@kind(3)
def Battery():
    return [
        part("cylinder", "#262626", radius=0.23, height=0.58, segments=24, position=[0, -0.14, 0]),
        part("cylinder", "#E8A020", radius=0.23, height=0.24, segments=24, position=[0, 0.27, 0]),
        part("cylinder", "#BDBDBD", radius=0.06, height=0.06, segments=16, position=[0, 0.42, 0]),
        part("cylinder", "#BDBDBD", radius=0.15, height=0.02, segments=16, position=[0, -0.435, 0]),
        # The plus sign on the copper top.
        part("box", "#FAFAFA", size=[0.1, 0.025, 0.02], position=[0, 0.27, -0.23]),
        part("box", "#FAFAFA", size=[0.025, 0.1, 0.02], position=[0, 0.27, -0.23]),
    ], capsule_collider(0.23, 0.9)


@kind(11)
def HealthBox():
    parts = [part("box", "#FAFAFA", size=[0.8, 0.52, 0.32], position=[0, -0.08, 0]),
             part("box", "#D32F2F", size=[0.82, 0.05, 0.34], position=[0, 0.13, 0])]
    for z in (-0.165, 0.165):
        parts.append(part("box", "#E53935", size=[0.26, 0.08, 0.02], position=[0, -0.1, z]))
        parts.append(part("box", "#E53935", size=[0.08, 0.26, 0.02], position=[0, -0.1, z]))
    parts.append(part("torus", "#D32F2F", radius=0.12, tubeRadius=0.03, segments=20, tubeSegments=8,
                      position=[0, 0.2, 0], rotation=[90, 0, 0], scale=[1, 1, 0.6]))
    return parts, box_collider([0.82, 0.7, 0.34], [0, -0.02, 0])


@kind(7)
def Clock():
    parts = [
        part("cylinder", "#E53935", radius=0.32, height=0.22, segments=32, rotation=[90, 0, 0]),
        part("cylinder", "#FAFAFA", radius=0.27, height=0.02, segments=32, position=[0, 0, -0.11],
             rotation=[90, 0, 0]),
        # Hands at ten past ten, the hub, and marks at 12, 3, 6 and 9.
        part("box", "#222222", size=[0.03, 0.16, 0.012], position=[-0.06, 0.05, -0.125], rotation=[0, 0, 52]),
        part("box", "#222222", size=[0.025, 0.22, 0.012], position=[0.07, 0.08, -0.125], rotation=[0, 0, -40]),
        part("cylinder", "#222222", radius=0.025, height=0.02, segments=12, position=[0, 0, -0.128],
             rotation=[90, 0, 0]),
    ]
    for i in range(12):
        a = 2 * math.pi * i / 12
        long_mark = i % 3 == 0
        parts.append(part("box", "#222222", size=[0.02, 0.06 if long_mark else 0.03, 0.01],
                          position=[0.22 * math.sin(a), 0.22 * math.cos(a), -0.122],
                          rotation=[0, 0, -math.degrees(a)]))
    for side in (-1, 1):
        parts.append(part("sphere", "#F2C12E", radius=0.12, segments=14, rings=8, scale=[1, 0.75, 1],
                          position=[side * 0.2, 0.33, 0], rotation=[0, 0, -side * 35]))
        parts.append(part("cylinder", "#555555", radius=0.025, height=0.18, segments=8,
                          position=[side * 0.22, -0.32, 0], rotation=[0, 0, side * 30]))
    parts.append(part("cylinder", "#555555", radius=0.02, height=0.12, segments=8, position=[0, 0.36, 0]))
    return parts, hull_collider()


@kind(13)
def HoneyJar():
    # A honey jar: an amber shoulder under a dark wooden lid with a pale dipper standing out of it,
    # a cream label with a honeycomb cell over the rest, and honey running down from under the
    # lid. The label, the lid and the dipper keep it from passing for an orange ball.
    body = [[0, -0.34], [0.3, -0.34], [0.36, -0.31], [0.385, -0.24], [0.39, -0.1], [0.38, 0.04],
            [0.34, 0.12], [0.26, 0.18], [0.22, 0.2], [0, 0.2]]
    wood, dipper, honey = "#6E4220", "#D9A25A", "#FFBE2E"
    lean = math.radians(22)
    stick = [math.sin(lean), math.cos(lean), 0]
    foot = [0.06, 0.27, 0]
    parts = [part("lathe", "#EE9A1C", profile=body, segments=24),
             part("cylinder", wood, radius=0.255, topRadius=0.235, height=0.09, segments=24,
                  position=[0, 0.245, 0]),
             part("torus", "#553217", radius=0.245, tubeRadius=0.018, segments=24, tubeSegments=6,
                  position=[0, 0.205, 0]),
             part("cylinder", dipper, radius=0.028, height=0.26, segments=8,
                  position=add(foot, stick, 0.13), rotation=turn_y_to(stick)),
             part("sphere", dipper, radius=0.045, segments=10, rings=6, position=add(foot, stick, 0.27))]

    def on_body(y, phi, lift):
        rr, slope = lathe_surface(body, y)
        normal = normalize([math.sin(phi), -slope, math.cos(phi)])
        return add([rr * math.sin(phi), y, rr * math.cos(phi)], normal, lift), normal, slope

    # The label: a band following the body's curve.
    # The label wraps the jar down to its foot and under it: from below too the jar is cream, not
    # a disc of orange.
    band = [[0, -0.348], [0.3, -0.348], [0.362, -0.318]]
    band += [[lathe_surface(body, y)[0] + 0.008, y] for y in (-0.3, -0.24, -0.17, -0.1, 0.0, 0.03)]
    parts.append(part("lathe", "#FFF1CC", profile=band, segments=24))
    pos, normal, _ = on_body(-0.12, math.pi, 0.012)
    parts.append(part("cylinder", "#E08A12", radius=0.08, height=0.012, segments=6, position=pos,
                      rotation=frame_rotation([1, 0, 0], normal)))
    # Honey over the shoulder, and drips of it running down the front.
    coat = [[lathe_surface(body, y)[0] + 0.012, y] for y in (0.2, 0.18, 0.15, 0.12, 0.09)]
    parts.append(part("lathe", honey, profile=coat, segments=24))
    for phi, end in ((math.pi - 0.8, 0.0), (math.pi - 0.3, -0.1), (math.pi + 0.2, -0.02),
                     (math.pi + 0.65, 0.03)):
        steps = 3
        for i in range(steps):
            y = 0.1 + (end - 0.1) * (i + 0.5) / steps
            pos, normal, slope = on_body(y, phi, 0.004)
            down = normalize([-slope * math.sin(phi), -1, -slope * math.cos(phi)])
            parts.append(part("ellipsoid", honey, radii=[0.036 - 0.004 * i, (0.1 - end) / steps, 0.016],
                              segments=10, rings=6, position=pos,
                              rotation=frame_rotation(cross(down, normal), down)))
        pos, normal, _ = on_body(end, phi, 0.014)
        parts.append(part("sphere", honey, radius=0.038, segments=10, rings=6, position=pos))
    return parts, hull_collider()


@kind(8)
def DinosaurEgg():
    profile = [[0, -0.43], [0.17, -0.41], [0.29, -0.32], [0.34, -0.17], [0.33, 0.0], [0.29, 0.17],
               [0.21, 0.32], [0.11, 0.41], [0, 0.44]]
    parts = [part("lathe", "#EFE2BE", profile=profile, segments=28)]

    def radius_at(y):
        for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
            if y0 <= y <= y1:
                return r0 + (r1 - r0) * (y - y0) / (y1 - y0)
        return 0.0
    random.seed(8)
    for i in range(26):
        y = random.uniform(-0.33, 0.36)
        a = random.uniform(0, 2 * math.pi)
        size = random.uniform(0.045, 0.08)
        rr = radius_at(y)
        parts.append(part("ellipsoid", "#5E8C3A" if i % 3 else "#8A5A2E", radii=[size, 0.015, size * 0.8],
                          segments=10, rings=4, position=[rr * math.sin(a), y, rr * math.cos(a)],
                          rotation=turn_y_to([math.sin(a), 0.25 * (y / 0.4), math.cos(a)])))
    return parts, hull_collider()


@kind(5)
def Brain():
    # Two pink halves parted by a dark fissure along the top, covered in folds: the folds are a
    # shade darker than the halves, and crowded, so the wrinkled surface shows at board size and
    # the brain does not pass for another pink kind (the piggy bank).
    pink, fold, groove = "#F3A7B5", "#D97A8E", "#B5586D"
    parts = []
    for side in (-1, 1):
        parts.append(part("ellipsoid", pink, radii=[0.22, 0.27, 0.42], segments=20, rings=11,
                          position=[side * 0.12, 0.04, 0]))
    parts.append(part("ellipsoid", groove, radii=[0.03, 0.04, 0.38], segments=8, rings=6,
                      position=[0, 0.245, 0]))
    parts.append(part("ellipsoid", fold, radii=[0.26, 0.12, 0.14], segments=14, rings=8,
                      position=[0, -0.17, 0.26]))
    parts.append(part("cylinder", fold, radius=0.06, topRadius=0.05, height=0.2, segments=10,
                      position=[0, -0.27, 0.1], rotation=[-20, 0, 0]))
    # Folds: short rolls lying on each half's surface, crossing the long axis.
    random.seed(5)
    for side in (-1, 1):
        for i in range(30):
            theta = random.uniform(0.15, 1.75)
            phi = random.uniform(-1.5, 1.5) + (math.pi / 2 if side > 0 else -math.pi / 2)
            s, c = math.sin(theta), math.cos(theta)
            local = [0.22 * s * math.sin(phi), 0.27 * c, 0.42 * s * math.cos(phi)]
            if side * local[0] < 0.03:
                continue
            pos = [side * 0.12 + local[0], 0.04 + local[1], local[2]]
            normal = normalize([s * math.sin(phi) / 0.22, c / 0.27, s * math.cos(phi) / 0.42])
            parts.append(dome(fold if i % 3 else pink, [0.1, 0.035, 0.032], 8, pos, turn_y_to(normal)))
    return parts, hull_collider()


def write(name, number, parts, collider):
    mesh = {"name": name, "parts": parts}
    template = {"template": {
        "layer": "Match",
        "components": [
            {"class": "MeshFilter", "fields": {"mesh": mesh}},
            {"class": "MeshRenderer", "fields": {"material": {"name": "MatchObject"}}},
            {"class": "Rigidbody", "fields": {"mass": 1, "angularDrag": 0.5}},
            collider,
        ]}}
    # One part a line: readable diffs when a kind changes.
    lines = ['{"template": {', f'  "layer": "Match",', '  "components": [',
             '    {"class": "MeshFilter", "fields": {"mesh": {"name": ' + json.dumps(name) + ', "parts": [']
    lines += ['      ' + json.dumps(p) + (',' if i + 1 < len(parts) else '') for i, p in enumerate(parts)]
    lines += ['    ]}}},',
              '    ' + json.dumps(template["template"]["components"][1]) + ',',
              '    ' + json.dumps(template["template"]["components"][2]) + ',',
              '    ' + json.dumps(collider),
              '  ]}}']
    text = "\n".join(lines) + "\n"
    assert json.loads(text) == template
    with open(os.path.join(OUT, name + ".json"), "w") as out:
        out.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    assert sorted(number for number, _ in KINDS.values()) == list(range(31)), "one template per MatchType"
    for name, (number, build) in sorted(KINDS.items(), key=lambda item: item[1][0]):
        parts, collider = build()
        write(name, number, parts, collider)
    print(f"wrote {len(KINDS)} templates to {os.path.relpath(OUT, ROOT)}")


if __name__ == "__main__":
    main()
