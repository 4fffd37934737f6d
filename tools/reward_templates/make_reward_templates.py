#!/usr/bin/env python3
"""Writes the sign-in and lucky wheel dialog templates (resources/UI/*.json).

Seven sign-in cells and a wheel of six sectors with twelve lamps are easier to keep in step as
arithmetic than by hand: run this after changing a layout and commit what it writes.
Canvas units are those of the 1125 x 2436 reference screen; the dialogs keep within 1000 units of
width so they fit a 3:4 tablet as well as a phone.
"""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")
BROWN = "#6B3E1E"
WHITE = "#FFFFFF"


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), pivot=(0.5, 0.5), scale=None, rotation=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if scale is not None:
        r["localScale"] = list(scale)
    if rotation is not None:
        r["rotation"] = [0, 0, rotation]
    return r


def stretch(inset=(0, 0)):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": list(inset)}


def image(sprite=None, color=None, sliced=False, raycast=False, preserve=False):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = "UI/" + sprite
    if sliced:
        fields["type"] = "Sliced"
    if color:
        fields["color"] = color
    if preserve:
        fields["preserveAspect"] = True
    return {"class": "Image", "fields": fields}


def text(size, color=BROWN, value="", key=None, align="MiddleCenter", min_size=None):
    fields = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False,
              "resizeTextForBestFit": True, "resizeTextMaxSize": size,
              "resizeTextMinSize": min_size if min_size else max(16, size // 2)}
    comps = [{"class": "Text", "fields": fields}]
    if key:
        comps.append({"class": "TextHelper", "fields": {"Key": key}})
    return comps


def node(name, r, components=None, children=None, **extra):
    n = {"name": name, "rect": r}
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    n.update(extra)
    return n


def focus(first=False, cancel=False):
    """A remote control's OK clicks the focused button; Back clicks the cancel item."""
    comps = [{"class": "FocusItem", "fields": {"FirstFocus": True}} if first else {"class": "FocusItem"}]
    if cancel:
        comps.append({"class": "FocusCancelItem"})
    return comps


def focus_root():
    # Above the home page's and the board's roots, so an open dialog owns the focus.
    return {"class": "FocusRoot", "fields": {"PriorityLevel": 10}}


def button(name, sprite, size, pos, label_name, label_key, label_size=60, calls=None, scale=None, extra=None,
           first=False):
    fields = {}
    if calls:
        fields["onClick"] = calls
    comps = [image(sprite, sliced=True, raycast=True), {"class": "Button", "fields": fields},
             {"class": "UIButtonScale"}] + focus(first)
    label_rect = stretch((-40, -20))
    if extra:
        # An icon on the left: the label keeps to the rest of the button.
        label_rect = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-110, -20], "anchoredPosition": [35, 0]}
    kids = [node(label_name, label_rect, text(label_size, WHITE, key=label_key))]
    if extra:
        kids = extra + kids
    return node(name, rect(size, pos, scale=scale), comps, kids)


def close_button(name, pos, calls=None, scale=None):
    fields = {"onClick": calls} if calls else {}
    return node(name, rect((130, 130), pos, scale=scale),
                [image("close", raycast=True, preserve=True), {"class": "Button", "fields": fields},
                 {"class": "UIButtonScale"}] + focus(cancel=True))


def bind_tool(paths):
    return {"class": "ComponentAutoBindTool",
            "fields": {"m_BindComs": [{"path": p, "component": c} for p, c in paths]}}


def write(name, root):
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as out:
        json.dump({"template": root}, out, ensure_ascii=False, indent=1)
        out.write("\n")


def sign_cell(day, pos, size):
    w, h = size
    cell = "Content/Days/Day%d" % day
    children = [
        node("Normal", stretch(), [image("cell_normal", sliced=True)]),
        node("Today", stretch((16, 16)), [image("cell_today", sliced=True)], active=False),
        node("NoSigned", stretch(), children=[]),
        node("DayNum", rect((w - 20, 60), (0, h / 2 - 44)), text(40)),
        node("Currency", rect((110, 110), (0, 4)), [image("Icon_CoinSmall", preserve=True)]),
        node("Count", rect((w - 20, 56), (0, -h / 2 + 42)), text(44, "#C26A00")),
        node("Signed", stretch(), [image("cell_normal", color=[0.35, 0.2, 0.1, 0.45], sliced=True)], [
            node("Tick", rect((120, 120), (0, 0)), [image("tick", preserve=True)])], active=False),
    ]
    fields = {k: {"path": cell + "/" + v, "component": c} for k, v, c in [
        ("imgNormal", "Normal", "Image"), ("imgToday", "Today", "Image"),
        ("imgTick", "Signed/Tick", "Image"), ("imgCurrency", "Currency", "Image"),
        ("txtDayNum", "DayNum", "Text"), ("txtCount", "Count", "Text")]}
    fields["goSigned"] = {"path": cell + "/Signed"}
    fields["goNoSigned"] = {"path": cell + "/NoSigned"}
    return node("Day%d" % day, rect(size, pos), [{"class": "SignItem", "id": "day%d" % day, "fields": fields}],
                children)


def daily_sign_dialog():
    cells = []
    w, h, gap = 210, 270, 24
    for i in range(4):
        cells.append(sign_cell(i + 1, (-(w + gap) * 1.5 + (w + gap) * i, 170), (w, h)))
    for i in range(3):
        cells.append(sign_cell(i + 5, (-(w + gap) + (w + gap) * i, -130), (w, h)))
    content = node("Content", rect((1000, 1400), (0, 0)), [image("panel", sliced=True, raycast=True)], [
        node("Title", rect((700, 110), (0, 590)), text(80, key="DailySignDialog_Title")),
        node("Txt_Tip", rect((860, 80), (0, 480)), text(44, "#8A5A2B", key="DailySignDialog_Tip")),
        node("Days", rect((1000, 600), (0, 0)), children=cells),
        node("Trans_Buttons", rect((900, 170), (0, -480)), children=[
            button("Btn_AdsBtn", "button_green", (420, 150), (-220, 0), "Txt_AdsBtn", "DailySignDialog_Double", first=True,
                   extra=[node("Play", rect((70, 70), (-160, 0)), [image("icon_video", preserve=True)])]),
            button("Btn_SignBtn", "button_blue", (380, 150), (210, 0), "Label", "DailySignDialog_Sign",
                   scale=(0.01, 0.01, 1)),
        ]),
        node("Txt_SignInTip", rect((860, 120), (0, -480)), text(48, "#8A5A2B", key="DailySignDialog_SignedTip"),
             active=False),
        node("Trans_Close", rect((130, 130), (430, 630), scale=(0.01, 0.01, 1)), children=[
            close_button("Close", (0, 0), [{"target": {"ref": "dialog"}, "method": "Close"}])]),
    ])
    bound = [("Content/Txt_Tip", "Text"), ("Content/Trans_Buttons/Btn_AdsBtn", "Button"),
             ("Content/Trans_Buttons/Btn_AdsBtn/Txt_AdsBtn", "Text"),
             ("Content/Trans_Buttons/Btn_SignBtn", "Button"), ("Content/Txt_SignInTip", "Text")]
    root = {"name": "DailySignDialog", "rect": stretch(), "components": [
        {"class": "DailySignDialog", "id": "dialog",
         "fields": {"SignItems": [{"ref": "day%d" % d} for d in range(1, 8)]}},
        bind_tool(bound), focus_root()], "children": [content]}
    write("DailySignDialog", root)


def lucky_turn_dialog():
    disc = 660
    cells = []
    for i in range(6):
        angle = 90 - 60 * i  # under the pointer when the wheel has turned 60 * i degrees
        x = 205 * math.cos(math.radians(angle))
        y = 205 * math.sin(math.radians(angle))
        cell = "Content/Wheel/Circle/Sector%d" % i
        cells.append(node("Sector%d" % i, rect((180, 200), (round(x, 2), round(y, 2)), rotation=angle - 90),
                          [{"class": "TurnItem", "id": "sector%d" % i, "fields": {
                              "imgIcon": {"path": cell + "/Icon", "component": "Image"},
                              "txtCount": {"path": cell + "/Count", "component": "Text"}}}],
                          [node("Icon", rect((110, 110), (0, 30)), [image("Icon_LuckTurnCoin1", preserve=True)]),
                           node("Count", rect((190, 60), (0, -55)), text(40, WHITE, min_size=20))]))
    lamps = []
    for i in range(12):
        a = math.radians(90 - 30 * i)
        pos = (round(355 * math.cos(a), 2), round(355 * math.sin(a), 2))
        lamps.append(node("Lamp%d" % i, rect((44, 44), pos), [image("lamp_off")],
                          [node("On", stretch((8, 8)), [image("lamp_on")])]))
    wheel = node("Wheel", rect((760, 760), (0, 90)), children=[
        node("RimShade", rect((770, 770), (0, -8)), [image("disc", color=[0.55, 0.29, 0.07, 1])]),
        node("Rim", rect((770, 770)), [image("disc", color=[0.93, 0.57, 0.18, 1])]),
        node("Lamps", rect((760, 760)), children=lamps),
        node("Circle", rect((disc, disc)), [image("wheel_disc")], cells),
        node("Pointer", rect((80, 110), (0, 345)), [image("wheel_pointer")]),
    ])
    header = node("Header", rect((900, 110), (0, 620)), children=[
        node("Title", rect((560, 110), (0, 0)), text(76, key="LuckyTurnDialog_Title")),
        node("Coins", rect((220, 80), (-330, -110)), [image("panel", sliced=True, color=[1, 0.96, 0.86, 1])], [
            node("Icon", rect((60, 60), (-70, 0)), [image("coin", preserve=True)]),
            node("Txt_CoinText", rect((130, 60), (30, 0)), text(42))]),
    ])
    content = node("Content", rect((1000, 1560), (0, 0)), [image("panel", sliced=True, raycast=True)], [
        header,
        wheel,
        node("Txt_FreeTimes", rect((800, 64), (0, -345)), text(42, "#8A5A2B")),
        node("Multiplier", rect((230, 90), (330, 520)), [image("button_yellow", sliced=True)], [
            node("Txt_Times", stretch((-20, -10)), text(50, WHITE))]),
        button("Btn_AdsButton", "button_green", (520, 150), (0, -470), "Txt_ADText", "LuckyTurnDialog_Spin", first=True,
               extra=[node("Play", rect((76, 76), (-190, 0)), [image("icon_video", preserve=True)])]),
        button("Btn_UpgradeButton", "button_blue", (520, 130), (0, -640), "Txt_UpgradeText", "LuckyTurnDialog_Upgrade",
               label_size=50),
        close_button("Btn_Close", (430, 710)),
    ])
    bound = [("Content/Header/Coins/Txt_CoinText", "Text"), ("Content/Btn_Close", "Button"),
             ("Content/Multiplier/Txt_Times", "Text"), ("Content/Txt_FreeTimes", "Text"),
             ("Content/Btn_AdsButton", "Button"), ("Content/Btn_AdsButton/Txt_ADText", "Text"),
             ("Content/Btn_UpgradeButton", "Button"), ("Content/Btn_UpgradeButton/Txt_UpgradeText", "Text")]
    root = {"name": "LuckyTurnDialog", "rect": stretch(), "components": [
        {"class": "LuckyTurnDialog", "fields": {
            "goCircle": {"path": "Content/Wheel/Circle"},
            "goLight": [{"path": "Content/Wheel/Lamps/Lamp%d/On" % i} for i in range(12)],
            "TurnItems": [{"ref": "sector%d" % i} for i in range(6)]}},
        bind_tool(bound), focus_root()], "children": [content]}
    write("LuckyTurnDialog", root)


def lucky_turn_upgrade_dialog():
    row = lambda name, y, key, bound: node(name, rect((800, 110), (0, y)), children=[
        node("Label", rect((480, 100), (-150, 0)), text(48, key=key, align="MiddleLeft")),
        node("Value", rect((220, 100), (250, 0)), [image("button_yellow", sliced=True)], [
            node(bound, stretch((-20, -10)), text(54, WHITE))])])
    content = node("Content", rect((900, 820), (0, 0)), [image("panel", sliced=True, raycast=True)], [
        node("Title", rect((700, 110), (0, 310)), text(72, key="LuckyTurnUpgradeDialog_Title")),
        row("Before", 160, "LuckyTurnUpgradeDialog_Now", "Txt_Before"),
        row("After", 30, "LuckyTurnUpgradeDialog_Next", "Txt_After"),
        node("Btn_OKButton", rect((460, 150), (0, -200)),
             [image("button_green", sliced=True, raycast=True), {"class": "Button", "fields": {}},
              {"class": "UIButtonScale"}] + focus(first=True), [
                 node("Icon", rect((80, 80), (-120, 0)), [image("coin", preserve=True)]),
                 node("Txt_CostText", rect((240, 100), (50, 0)), text(60, WHITE))]),
        node("Close", rect((130, 130), (390, 350)),
             [image("close", raycast=True, preserve=True), {"class": "Button"}, {"class": "UIButtonScale"},
              {"class": "MenuBackBtn", "fields": {"destroy": True}}] + focus(cancel=True)),
    ])
    bound = [("Content/Before/Value/Txt_Before", "Text"), ("Content/After/Value/Txt_After", "Text"),
             ("Content/Btn_OKButton", "Button"), ("Content/Btn_OKButton/Txt_CostText", "Text")]
    root = {"name": "LuckyTurnUpgradeDialog", "rect": stretch(),
            "components": [{"class": "LuckyTurnUpgradeDialog"}, bind_tool(bound),
                           {"class": "FocusRoot", "fields": {"PriorityLevel": 11}}], "children": [content]}
    write("LuckyTurnUpgradeDialog", root)


if __name__ == "__main__":
    daily_sign_dialog()
    lucky_turn_dialog()
    lucky_turn_upgrade_dialog()
