#!/usr/bin/env python3
"""Writes the board side's page and dialog templates under resources/UI/.

The board page, its coin, the level-end dialogs and the in-level dialogs share a look (cream
panels, green and yellow buttons, brown text) and a few building blocks, so they are written
from this one script. Change a layout here and run it again:

    python3 tools/screens/board_templates.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "UI")
BROWN = "#6B3E1E"
WHITE = "#FFFFFF"
CREAM = "#FFF6E0"


def rect(size=None, pos=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
         "anchoredPosition": list(pos)}
    r["sizeDelta"] = list(size) if size is not None else [0, 0]
    return r


def stretch(margin=(0, 0)):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-margin[0], -margin[1]]}


def node(name, r=None, components=None, children=None, active=True, oid=None):
    n = {"name": name}
    if oid:
        n["id"] = oid
    if not active:
        n["active"] = False
    n["rect"] = r if r is not None else stretch()
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(sprite=None, color=None, sliced=False, raycast=False, **extra):
    f = {"raycastTarget": raycast}
    if sprite:
        f["sprite"] = "UI/" + sprite
    if color:
        f["color"] = color
    if sliced:
        f["type"] = "Sliced"
    f.update(extra)
    return {"class": "Image", "fields": f}


def text(value="", size=56, color=BROWN, align="MiddleCenter", key=None, best_fit=True, rich=False):
    f = {"text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if best_fit:
        f.update({"resizeTextForBestFit": True, "resizeTextMinSize": max(20, size // 2), "resizeTextMaxSize": size})
    if rich:
        f["supportRichText"] = True
    comps = [{"class": "Text", "fields": f}]
    if key:
        comps.append({"class": "TextHelper", "fields": {"Key": key}})
    return comps


def label(value="", size=56, color=WHITE, key=None, margin=(30, 16), name="Label"):
    return node(name, stretch(margin), text(value, size, color, key=key))


def focus(first=False, cancel=False):
    """A keyboard's or game pad's OK clicks the focused button; Back clicks the cancel item."""
    comps = [{"class": "FocusItem", "fields": {"FirstFocus": True}} if first else {"class": "FocusItem"}]
    if cancel:
        comps.append({"class": "FocusCancelItem"})
    return comps


def button(name, size, pos, sprite="button_green", anchor=(0.5, 0.5), children=None, on_click=None,
           interactable=True, active=True, oid=None, first=False, cancel=False):
    fields = {}
    if on_click:
        fields["onClick"] = on_click
    if not interactable:
        fields["interactable"] = False
    comps = [image(sprite, sliced=sprite.startswith("button") or sprite == "panel", raycast=True),
             {"class": "Button", "fields": fields},
             {"class": "UIButtonScale"}] + focus(first, cancel)
    return node(name, rect(size, pos, anchor), comps, children, active=active, oid=oid)


def call(method, arg=None, target="dialog"):
    c = {"target": {"ref": target}, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def find_path(tree, name, prefix=""):
    for child in tree.get("children", []):
        path = prefix + child["name"]
        if child["name"] == name:
            return path
        found = find_path(child, name, path + "/")
        if found:
            return found
    return None


def bind_list(tree, entries):
    out = []
    for name, component in entries:
        path = find_path(tree, name)
        if path is None:
            raise SystemExit("no object named " + name + " in " + tree["name"])
        out.append({"path": path, "component": component})
    return {"class": "ComponentAutoBindTool", "fields": {"m_BindComs": out}}


def field_ref(tree, name, component=None):
    path = find_path(tree, name)
    if path is None:
        raise SystemExit("no object named " + name + " in " + tree["name"])
    ref = {"path": path}
    if component:
        ref["component"] = component
    return ref


def write(path, tree):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump({"template": tree}, out, ensure_ascii=False, indent=1)
        out.write("\n")


def dialog(name, cls, size, children, fields_of=None, extra_components=()):
    """A full-screen root whose first child, Content, is the panel that drops in."""
    content = node("Content", rect(size), [image("panel", sliced=True, raycast=True)], children)
    tree = node(name, stretch(), None, [content])
    comps = [{"class": cls, "id": "dialog", "fields": fields_of(tree) if fields_of else {}}]
    comps.extend(extra_components)
    # Above the board's own root, so an open dialog owns the focus.
    comps.append({"class": "FocusRoot", "fields": {"PriorityLevel": 10}})
    tree["components"] = comps
    return tree


def title_bar(key, value=""):
    return node("Title", rect((700, 130), (0, -20), (0.5, 1), pivot=(0.5, 1)),
                [image("button_yellow", sliced=True)], [label(value, 64, BROWN, key=key)])


# --- The board page ---

def prop_slot(prefix, count_name, icon, x, name_key):
    # The lock mask lies over the prop's icon but under its count badge: a locked prop still
    # shows how many the player holds. The lock sits clear of the badge, on the lock button, so
    # that the button's shake is seen.
    return node(prefix + "Slot", rect((230, 260), (x, 0)), None, [
        button("Btn_" + prefix, (220, 220), (0, 20), "button_blue", children=[
            node("Icon", rect((150, 150)), [image(icon)]),
            node("Img_" + prefix + "LockMask", stretch(), [image("panel", "#3A3A3AD0", sliced=True)], [
                node("Btn_" + prefix + "Lock", stretch(), [image(None, "#00000000", raycast=True),
                                                            {"class": "Button", "fields": {"transition": "None"}}],
                     [node("Lock", rect((100, 118), (0, 22)), [image("lock")])])]),
            node("Badge", rect((90, 70), (80, -85)), [image("button_green", sliced=True)],
                 [node("Txt_" + count_name, stretch((10, 6)), text("0", 44, WHITE))])]),
        node("Name", rect((230, 50), (0, -115)), text("", 36, BROWN, key=name_key))])


def game_board():
    stars = [node("Star%d" % i, rect((0, 0), (0, 0), (0, 0.5)), None,
                  [node("Img_Start%d" % i, rect((80, 80), (0, 10)), [image("star_filled")])]) for i in range(3)]
    top = node("Top", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 330],
                       "anchoredPosition": [0, -30]}, None, [
        button("Btn_Pause", (160, 160), (110, -100), "button_blue", anchor=(0, 1), children=[
            node("Bar1", rect((22, 70), (-18, 0)), [image(None, WHITE)]),
            node("Bar2", rect((22, 70), (18, 0)), [image(None, WHITE)])]),
        node("LevelPlate", rect((520, 110), (0, -70), (0.5, 1)), [image("button_yellow", sliced=True)],
             [node("Txt_Level", stretch((30, 10)), text("Level：1", 60, BROWN))]),
        node("Timer", rect((600, 60), (0, -190), (0.5, 1)), None, [
            node("Back", stretch(), [image("panel", "#8B5A2BFF", sliced=True)]),
            node("Img_Slider", rect((580, 40), (-290, 0), pivot=(0, 0.5)),
                 [image("button_green", type="Filled", fillMethod="Horizontal", fillAmount=1)])] + stars),
        button("Btn_Bank", (170, 170), (-110, -100), "button_yellow", anchor=(1, 1), children=[
            node("Icon", rect((110, 110), (0, 10)), [image("coin")]),
            node("Txt_BankCoin", rect((170, 60), (0, -95)), text("0", 44, BROWN))]),
        button("Btn_Vip", (120, 120), (110, -270), "button_blue", anchor=(0, 1), active=False),
        node("GiftPos", rect((10, 10), (-110, -290), (1, 1)), oid="giftPos"),
        button("Btn_Icon", (130, 130), (300, -290), "button_blue", anchor=(1, 1),
               children=[node("Heart", rect((90, 80)), [image("heart")])]),
    ])
    bottom = node("Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 300],
                             "anchoredPosition": [0, 60]}, None, [
        prop_slot("AutoDis", "Magic", "prop_magic", -300, "GameBoard_Content_Bottom_Btns_Btn_AutoDis_Text"),
        prop_slot("Revert", "Seek", "prop_revert", 0, "GameBoard_Content_Bottom_Btns_Btn_Revert_Text"),
        prop_slot("RePos", "Revoke", "prop_shuffle", 300, "GameBoard_Content_Bottom_Btns_Btn_RePos_Text")])
    tree = node("GameBoard", stretch(), None, [top, bottom])
    binds = [("Txt_Level", "Text"), ("Img_Slider", "Image"), ("Img_Start0", "Image"), ("Img_Start1", "Image"),
             ("Img_Start2", "Image"), ("Btn_Pause", "Button"), ("Btn_Vip", "Button"), ("Btn_Icon", "Button"),
             ("Btn_Bank", "Button"), ("Txt_BankCoin", "Text")]
    for prefix, count in (("AutoDis", "Magic"), ("Revert", "Seek"), ("RePos", "Revoke")):
        binds += [("Btn_" + prefix, "Button"), ("Txt_" + count, "Text"), ("Img_" + prefix + "LockMask", "Image"),
                  ("Btn_" + prefix + "Lock", "Button")]
    tree["components"] = [bind_list(tree, binds),
                          {"class": "GameBoard", "fields": {"TransGiftPos": {"ref": "giftPos"}}},
                          {"class": "FocusRoot", "fields": {"PriorityLevel": 1}}]
    return tree


def coin():
    return node("Coin", rect((70, 70)), [image("coin")])


# --- Level-end dialogs ---

def win_dialog():
    children = [
        title_bar("GameWinDialog_Title", "Level Complete!"),
        node("Stars", rect((600, 160), (0, 200)), None, [
            node("S%d" % i, rect((150, 150), (x, y)), [image("star_filled")]) for i, (x, y) in
            enumerate(((-190, -10), (0, 20), (190, -10)))]),
        button("BtnReward", (640, 150), (0, 40), "button_yellow", children=[
            node("Coin", rect((80, 80), (-250, 0)), [image("coin")]),
            node("CoinText", rect((140, 90), (-140, 0)), text("+100", 54, BROWN)),
            label("", 48, BROWN, key="GameWinDialog_Video", margin=(0, 0), name="Video")]),
        button("BtnLottery", (560, 130), (0, -110), "button_blue", children=[label("", 50, key="GameWinDialog_Wheel")]),
        button("Btn_Home", (260, 140), (-150, -300), "button_blue", children=[label("", 52, key="GameDialog_Home")]),
        button("Btn_NextLevel", (260, 140), (150, -300), "button_green", first=True, children=[label("", 52, key="GameWinDialog_Next")]),
    ]
    for c in children:
        if c["name"] == "BtnReward":
            # The video's own label sits right of the coin amount.
            c["children"][2]["rect"] = rect((340, 90), (130, 0))
    tree = dialog("GameWinDialog", "GameWinDialog", (900, 900), children, lambda t: {
        "btnReward": field_ref(t, "BtnReward", "Button"), "btnLottery": field_ref(t, "BtnLottery", "Button"),
        "CoinText": field_ref(t, "CoinText", "Text")})
    tree["components"].insert(0, bind_list(tree, [("Btn_Home", "Button"), ("Btn_NextLevel", "Button")]))
    return tree


def failed_pro_dialog():
    children = [
        title_bar("GameFailedProDialog_Title", "Out of space!"),
        node("Body", rect((760, 200), (0, 200)), text("", 50, BROWN, key="GameFailedProDialog_Body")),
        button("ExtraBtn", (600, 160), (0, 0), "button_green", first=True, on_click=[call("OnExtraBtnClick")], children=[
            node("AdsIcon", rect((90, 70), (-230, 0)), [image("button_yellow", sliced=True)],
                 [label("AD", 36, BROWN, margin=(0, 0))]),
            node("Label", rect((440, 120), (50, 0)), text("", 50, WHITE, key="GameFailedProDialog_Revive"))]),
        button("ReplayBtn", (600, 140), (-0, -180), "button_yellow", on_click=[call("BtnRePlay")],
               children=[label("", 50, BROWN, key="GameDialog_Replay")]),
        button("CloseBtn", (100, 100), (390, 390), "close", on_click=[call("BtnClose")], cancel=True),
    ]
    return dialog("GameFailedProDialog", "GameFailedProDialog", (900, 900), children)


def lose_dialog():
    children = [
        title_bar("GameLoseDialog_Title", "Level Failed"),
        node("Heart", rect((180, 160), (0, 140)), [image("heart")]),
        node("Body", rect((760, 120), (0, -20)), text("", 48, BROWN, key="GameLoseDialog_Body")),
        button("Btn_Home", (300, 140), (-170, -240), "button_blue", children=[label("", 52, key="GameDialog_Home")]),
        button("Btn_Restart", (300, 140), (170, -240), "button_green", first=True, children=[label("", 52, key="GameDialog_Restart")]),
    ]
    tree = dialog("GameLoseDialog", "GameLoseDialog", (900, 800), children)
    tree["components"].insert(0, bind_list(tree, [("Btn_Home", "Button"), ("Btn_Restart", "Button")]))
    return tree


def praise_dialog():
    stars = [button("Star%d" % k, (130, 130), (-300 + 150 * (k - 1), 60), "star_empty",
                    on_click=[call("OnStarBtnClick", k)], first=k == 5) for k in range(1, 6)]
    children = [
        title_bar("PraiseDialog_Title", "Enjoying the game?"),
        node("Body", rect((760, 160), (0, 220)), text("", 48, BROWN, key="PraiseDialog_Body")),
        node("Stars", rect((800, 160), (0, 0)), None, stars),
        button("OK", (400, 140), (0, -220), "button_green", on_click=[call("BtnPraise")], interactable=False,
               children=[label("", 54, key="PraiseDialog_OK")]),
        button("Exit", (100, 100), (390, 340), "close", on_click=[call("OnExitBtnClick")], cancel=True),
    ]
    for s in stars:
        s["components"][0]["fields"]["sprite"] = "UI/Icon_Star_Dark"
    return dialog("PraiseDialog", "PraiseDialog", (900, 820), children, lambda t: dict(
        {"star%d" % k: field_ref(t, "Star%d" % k, "Button") for k in range(1, 6)},
        OKBtn=field_ref(t, "OK", "Button")))


# --- In-level dialogs ---

def switch(name, off_name, icon_text, key, x):
    return node(name + "Slot", rect((240, 230), (x, -60)), None, [
        button("Btn_" + name, (170, 170), (0, 25), "button_blue", children=[
            label(icon_text, 60, margin=(10, 10), name="Glyph"),
            node("Img_" + off_name, rect((150, 16)), [image(None, "#E0483EFF")], active=False)]),
        node("Name", rect((240, 50), (0, -90)), text("", 36, BROWN, key=key))])


def pause_dialog():
    off = [switch("Music", "MusicOff", "♪", "PauseDialog_Music", -250),
           switch("SFX", "SFXOff", "♫", "PauseDialog_Sound", 0),
           switch("Vibration", "VibrationOff", "≋", "PauseDialog_Vibration", 250)]
    for s in off:
        # The "off" bar crosses the glyph.
        s["children"][0]["children"][1]["rect"]["localScale"] = [1, 1, 1]
        s["children"][0]["children"][1]["rect"]["rotation"] = [0, 0, 45]
    children = [
        node("TitleBar", rect((760, 130), (0, -20), (0.5, 1), pivot=(0.5, 1)), [image("button_yellow", sliced=True)],
             [node("Txt_Title", stretch((30, 10)), text("Level", 60, BROWN))]),
        button("Btn_Close", (100, 100), (400, 530), "close", cancel=True),
        node("Switches", rect((800, 300), (0, 330)), None, off),
        button("Btn_Reward", (620, 140), (0, 80), "button_yellow", children=[
            node("Coin", rect((80, 80), (-230, 0)), [image("coin")]),
            node("Txt_CoinText", rect((140, 90), (-120, 0)), text("+100", 52, BROWN)),
            node("Video", rect((330, 90), (100, 0)), text("", 46, BROWN, key="GameWinDialog_Video"))]),
        button("Btn_Lottery", (620, 130), (0, -70), "button_blue", children=[label("", 50, key="GameWinDialog_Wheel")]),
        button("Btn_Restart", (300, 130), (-165, -230), "button_yellow",
               children=[label("", 48, BROWN, key="GameDialog_Restart")]),
        button("Btn_Home", (300, 130), (165, -230), "button_blue", children=[label("", 48, key="GameDialog_Home")]),
        button("Btn_Back", (620, 140), (0, -390), "button_green", first=True, children=[label("", 54, key="PauseDialog_Continue")]),
    ]
    tree = dialog("PauseDialog", "PauseDialog", (900, 1140), children)
    close = next(c for c in tree["children"][0]["children"] if c["name"] == "Btn_Close")
    close["components"].append({"class": "MenuBackBtn", "fields": {"destroy": True}})
    tree["components"].insert(0, bind_list(tree, [
        ("Btn_Close", "Button"), ("Txt_Title", "Text"), ("Btn_Restart", "Button"), ("Btn_Back", "Button"),
        ("Btn_Reward", "Button"), ("Txt_CoinText", "Text"), ("Btn_Lottery", "Button"), ("Btn_Music", "Button"),
        ("Img_MusicOff", "Image"), ("Btn_SFX", "Button"), ("Img_SFXOff", "Image"), ("Btn_Vibration", "Button"),
        ("Img_VibrationOff", "Image"), ("Btn_Home", "Button")]))
    return tree


def buy_prop_dialog():
    children = [
        title_bar("BuyPropDialog_Title", "Get more"),
        button("Cancel", (100, 100), (390, 390), "close", on_click=[call("BtnCancel")], cancel=True),
        node("PropName", rect((700, 80), (0, 270)), text("", 54, BROWN)),
        node("PropIcon", rect((200, 200), (0, 120)), [image("prop_magic")]),
        button("Minus", (120, 120), (-220, -60), "button_blue", on_click=[call("BtnMinus")],
               children=[label("−", 70, margin=(0, 0))]),
        node("Num", rect((200, 110), (0, -60)), [image("panel", "#F3E2C0FF", sliced=True)],
             [node("Count", stretch((10, 10)), text("1", 60, BROWN))]),
        button("Add", (120, 120), (220, -60), "button_blue", on_click=[call("BtnAdd")],
               children=[label("+", 70, margin=(0, 0))]),
        node("CostLine", rect((560, 80), (0, -170)), None, [
            node("Coin", rect((70, 70), (-240, 0)), [image("coin")]),
            node("Cost", rect((470, 80), (40, 0)), text(":100/100", 48, BROWN, rich=True, align="MiddleLeft"))]),
        button("OK", (300, 130), (-165, -320), "button_green", on_click=[call("BtnOk")], first=True,
               children=[label("", 52, key="BuyPropDialog_Buy")]),
        button("Video", (300, 130), (165, -320), "button_yellow", on_click=[call("ADs")],
               children=[label("", 46, BROWN, key="BuyPropDialog_Video")]),
    ]
    return dialog("BuyPropDialog", "BuyPropDialog", (900, 900), children, lambda t: {
        "txtName": field_ref(t, "PropName", "Text"), "txtNum": field_ref(t, "Count", "Text"),
        "txtCost": field_ref(t, "Cost", "Text"), "imgProp": field_ref(t, "PropIcon", "Image"),
        "btnOK": field_ref(t, "OK", "Button")})


def piggy_bank_dialog():
    children = [
        title_bar("PiggyBankDialog_Title", "Piggy Bank"),
        button("Close", (100, 100), (390, 390), "close", on_click=[call("OnCloseBtnClick")], cancel=True),
        node("Pig", rect((220, 200), (0, 200)), [image("coin")]),
        node("CoinCount", rect((400, 90), (0, 60)), text("0", 64, BROWN)),
        node("Bar", rect((700, 60), (0, -40)), [
            {"class": "Slider", "id": "slider", "fields": {"minValue": 0, "maxValue": 1000, "interactable": False,
                                                             "fillRect": {"path": "Content/Bar/Fill"}}}], [
            node("Back", stretch(), [image("panel", "#8B5A2BFF", sliced=True)]),
            node("Fill", stretch((20, 20)), [image("button_yellow", sliced=True)])]),
        node("Hint", rect((760, 110), (0, -140)), text("", 38, BROWN, key="PiggyBankDialog_Hint")),
        button("Watch", (460, 140), (0, -300), "button_green", on_click=[call("OnBuyAdsBtnClick")], first=True, children=[
            node("Label", rect((300, 100), (-50, 0)), text("", 48, WHITE, key="PiggyBankDialog_Watch")),
            node("Times", rect((120, 90), (150, 0)), text("0/15", 44, WHITE))]),
    ]
    tree = dialog("PiggyBankDialog", "PiggyBankDialog", (900, 900), children, lambda t: {
        "slider": {"ref": "slider"}, "CoinCountText": field_ref(t, "CoinCount", "Text"),
        "WatchAdsTimesText": field_ref(t, "Times", "Text")})
    return tree


def guide_dialog():
    steps = []
    for i in range(1, 5):
        steps.append(node("GuideStep%d" % i, rect((760, 560), (0, 10)), None, [
            node("Video%d" % i, stretch(), [image("panel", "#CDEBFFFF", sliced=True),
                                            {"class": "FlipbookPlayer", "id": "player%d" % i,
                                             "fields": {"atlas": "UI", "clip": "guide_tap_", "frameRate": 8,
                                                        "isLooping": True}}]),
            node("Img_GuideImage%d" % i, stretch((40, 40)), [image("Icon_Guide_%d" % i)]),
            node("Text", rect((760, 90), (0, -325)), text("", 40, BROWN, key="GuideDialog_Step%d" % i))],
            active=False))
    children = [
        node("TitleBar", rect((760, 130), (0, -20), (0.5, 1), pivot=(0.5, 1)), [image("button_yellow", sliced=True)],
             [node("Txt_Title", stretch((30, 10)), text("", 52, BROWN))]),
    ] + steps + [
        button("Btn_Close", (360, 120), (0, -425), "button_green", first=True, cancel=True, children=[label("", 52, key="GuideDialog_OK")]),
    ]
    tree = dialog("GuideDialog", "GuideDialog", (900, 1010), children, lambda t: dict(
        {"TransGuideStep%d" % i: field_ref(t, "GuideStep%d" % i) for i in range(1, 5)},
        **{"player%d" % i: {"ref": "player%d" % i} for i in range(1, 5)}))
    tree["components"].insert(0, bind_list(tree, [("Btn_Close", "Button"), ("Txt_Title", "Text")] + [
        ("Img_GuideImage%d" % i, "Image") for i in range(1, 5)]))
    # Each player draws on its own step's video image.
    for i, step in enumerate(steps, 1):
        video = step["children"][0]
        video["components"][1]["fields"]["targetImage"] = {"path": find_path(tree, "Video%d" % i), "component": "Image"}
    return tree


def main():
    write("GameBoard", game_board())
    write("Item/Coin", coin())
    write("GameWinDialog", win_dialog())
    write("GameFailedProDialog", failed_pro_dialog())
    write("GameLoseDialog", lose_dialog())
    write("PraiseDialog", praise_dialog())
    write("PauseDialog", pause_dialog())
    write("BuyPropDialog", buy_prop_dialog())
    write("PiggyBankDialog", piggy_bank_dialog())
    write("GuideDialog", guide_dialog())


if __name__ == "__main__":
    main()
