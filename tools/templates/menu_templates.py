#!/usr/bin/env python3
"""Writes the home page, the level list, the wallpaper dialog and the localization page templates
(resources/UI/) from the layout below, so that their many buttons stay aligned; run it after changing the layout.

    tools/templates/menu_templates.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def rect(size, pos, anchor=(0.5, 0.5), pivot=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor), "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


STRETCH = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(name, value, size, color, r, key=None, outline=None, align="MiddleCenter"):
    comps = [{"class": "Text", "fields": {"text": value, "fontSize": size, "fontStyle": "Bold", "alignment": align,
                                          "resizeTextForBestFit": True, "resizeTextMinSize": size // 2,
                                          "resizeTextMaxSize": size, "color": color, "raycastTarget": False}}]
    if outline:
        comps.append({"class": "Outline", "fields": {"effectColor": outline, "effectDistance": [3, -3]}})
    if key:
        comps.append({"class": "TextHelper", "fields": {"Key": key}})
    return {"name": name, "rect": r, "components": comps}


def image(name, sprite, r, raycast=False, sliced=False, color=None, active=True):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if sliced:
        fields["type"] = "Sliced"
    if color:
        fields["color"] = color
    o = {"name": name, "rect": r, "components": [{"class": "Image", "fields": fields}]}
    if not active:
        o["active"] = False
    return o


def button(name, sprite, r, children=(), sliced=False, active=True, extra=(), first=False, cancel=False):
    o = image(name, sprite, r, raycast=True, sliced=sliced, active=active)
    o["components"].append({"class": "Button"})
    o["components"].extend(extra)
    o["components"].extend(focus(first, cancel))
    o["children"] = list(children)
    return o


def focus(first=False, cancel=False):
    """A keyboard's or game pad's OK clicks the focused button; Back clicks the cancel item."""
    comps = [{"class": "FocusItem", "fields": {"FirstFocus": True}} if first else {"class": "FocusItem"}]
    if cancel:
        comps.append({"class": "FocusCancelItem"})
    return comps


def focus_root(level):
    # A page lies under every dialog (10 and up); the level list outranks the home page while both are up.
    return {"class": "FocusRoot", "fields": {"PriorityLevel": level}}


def icon_button(name, sprite, label, key, pos, badge="#FFFFFF"):
    """A round badge with an icon and a label under it."""
    return button(name, "UI/button_blue", rect((190, 190), pos), sliced=True, children=[
        image("Icon", sprite, rect((130, 130), (0, 8))),
        text("Label", label, 44, "#FFFFFF", rect((260, 70), (0, -135)), key=key, outline="#2A5E9E")])


def write(name, template):
    path = os.path.join(ROOT, "resources", "UI", name + ".json")
    with open(path, "w") as f:
        f.write(dump({"template": template}) + "\n")


def dump(v, ind=0):
    pad = "  " * ind
    s = json.dumps(v, ensure_ascii=False)
    if len(s) + len(pad) <= 110 or not isinstance(v, (dict, list)):
        return s
    if isinstance(v, list):
        return "[\n" + ",\n".join(pad + "  " + dump(x, ind + 1) for x in v) + "]"
    return "{\n" + ",\n".join(pad + "  " + json.dumps(k) + ": " + dump(x, ind + 1) for k, x in v.items()) + "}"


def binds(entries):
    return {"class": "ComponentAutoBindTool", "fields": {"m_BindComs": [
        {"path": p, "component": c} for p, c in entries]}}


def main_board():
    paper_cell = {"name": "PaperCell", "rect": rect((220, 400), (0, 0)),
                  "components": [{"class": "Image", "fields": {"sprite": "UI/panel", "type": "Sliced",
                                                               "raycastTarget": True}},
                                 {"class": "PaperItem", "fields": {
                                     "goLock": {"path": "Trans_WallPaper/Scroller_PaperPanel/PaperCell/Lock"},
                                     "goSelect": {"path": "Trans_WallPaper/Scroller_PaperPanel/PaperCell/Select"},
                                     "goVIP": {"path": "Trans_WallPaper/Scroller_PaperPanel/PaperCell/VIP"},
                                     "imgWallPaper": {"path": "Trans_WallPaper/Scroller_PaperPanel/PaperCell/Thumb",
                                                      "component": "Image"}}},
                                 {"class": "FocusLumoItem"}],
                  "children": [image("Thumb", "WallPaper/WallPaper_1_Small", rect((170, 350), (0, 0))),
                               image("Select", None, rect((200, 380), (0, 0)), color=[0.36, 0.8, 0.31, 0.35]),
                               image("Lock", "UI/lock", rect((110, 110), (0, 0))),
                               image("VIP", "UI/star_filled", rect((70, 70), (70, 150)), active=False)]}
    panel = {"name": "Trans_WallPaper", "rect": rect((1125, 560), (0, -1500), anchor=(0.5, 0.5)),
             "components": [{"class": "Image", "fields": {"sprite": "UI/panel", "type": "Sliced", "raycastTarget": True}}],
             "children": [
                 {"name": "Scroller_PaperPanel", "rect": rect((1045, 430), (0, -40)),
                  "components": [{"class": "SimpleScroller", "fields": {
                      "cellTemplate": {"path": "Trans_WallPaper/Scroller_PaperPanel/PaperCell"},
                      "viewport": {"path": "Trans_WallPaper/Scroller_PaperPanel/View"},
                      "content": {"path": "Trans_WallPaper/Scroller_PaperPanel/View/Items"},
                      "direction": "Horizontal", "constraintCount": 1, "spacing": [24, 0]}}],
                  "children": [{"name": "View", "rect": STRETCH, "components": [
                      {"class": "Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": True}},
                      {"class": "RectMask2D"}],
                      "children": [{"name": "Items", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                              "pivot": [0, 0.5], "sizeDelta": [10, 0]}}]},
                      paper_cell]},
                 text("Title", "Wallpapers", 52, "#7A4A2A", rect((600, 70), (0, 235)), key="MainBoard_WallPaper_Title"),
                 button("Btn_WallPaperBack", "UI/close", rect((110, 110), (490, 230)), cancel=True)]}
    children = [
        {"name": "RImg_BackGround", "rect": STRETCH,
         "components": [{"class": "RawImage", "fields": {"raycastTarget": False}}]},
        {"name": "SwipeArea", "rect": STRETCH,
         "components": [{"class": "Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": True}},
                        {"class": "Drag2Map"}]},
        image("Flower", "UI/star_filled", rect((150, 150), (-360, 700)), color=[1, 1, 1, 1]),
        {"name": "Word", "rect": rect((900, 220), (0, 560)),
         "components": [{"class": "Image", "fields": {"sprite": "UI/button_yellow", "type": "Sliced",
                                                      "raycastTarget": False}}],
         "children": [text("Title", "Match Puzzle", 96, "#FFFFFF", rect((820, 170), (0, 8)), key="MainBoard_Title",
                           outline="#B9661A")]},
        button("Btn_Vip", "UI/star_filled", rect((120, 120), (0, 860)), active=False),
        button("Btn_RemoveAD", "UI/star_filled", rect((120, 120), (0, 860)), active=False),
        button("Btn_Setting", "UI/button_blue", rect((150, 150), (440, 860)), sliced=True,
               children=[image("Icon", "UI/settings", rect((100, 100), (0, 6)))]),
        button("Btn_StartGame", "UI/button_green", rect((620, 200), (0, -560)), sliced=True, first=True,
               children=[text("Label", "Play", 96, "#FFFFFF", rect((540, 150), (0, 8)), key="MainBoard_Start",
                              outline="#2F7A28")]),
        icon_button("Btn_Sign", "UI/heart", "Sign in", "MainBoard_Sign", (-400, 150)),
        icon_button("Btn_Turn", "UI/icon_wheel", "Wheel", "MainBoard_Turn", (-400, -130)),
        icon_button("Btn_Level", "UI/star_filled", "Levels", "MainBoard_Level", (400, 150)),
        icon_button("Btn_Skin", "WallPaper/WallPaper_3_Small", "Wallpaper", "MainBoard_Skin", (400, -130)),
        button("Btn_Shop", "UI/coin", rect((120, 120), (0, 860)), active=False),
        button("Btn_Gift", "UI/heart", rect((120, 120), (0, 860)), active=False),
        {"name": "CoinBar", "rect": rect((330, 110), (-350, 860)),
         "components": [{"class": "Image", "fields": {"sprite": "UI/panel", "type": "Sliced", "raycastTarget": True}},
                        {"class": "Coin", "fields": {"txtCoin": {"path": "CoinBar/Amount", "component": "Text"}}}],
         "children": [image("Icon", "UI/coin", rect((100, 100), (-130, 0))),
                      text("Amount", "0", 56, "#7A4A2A", rect((210, 80), (40, 0)))]},
        {"name": "Trans_WallPaperPos", "rect": rect((10, 10), (0, -720))},
        panel]
    bound = [("RImg_BackGround", "RawImage"), ("Btn_Vip", "Button"), ("Btn_RemoveAD", "Button"),
             ("Btn_Setting", "Button"), ("Btn_StartGame", "Button"), ("Btn_Sign", "Button"), ("Btn_Turn", "Button"),
             ("Btn_Level", "Button"), ("Btn_Skin", "Button"), ("Btn_Shop", "Button"), ("Btn_Gift", "Button"),
             ("Trans_WallPaper/Btn_WallPaperBack", "Button"), ("Trans_WallPaper/Scroller_PaperPanel", "SimpleScroller")]
    write("MainBoard", {"name": "MainBoard", "rect": STRETCH,
                        "components": [binds(bound), {"class": "MainBoard"}, focus_root(1),
                                       {"class": "MainBGManager", "fields": {
                                           "flower": {"path": "Flower", "component": "Image"},
                                           "word": {"path": "Word", "component": "Image"},
                                           "hide": [{"path": "CoinBar"}]}}],
                        "children": children})


def level_board():
    cell = {"name": "LevelCell", "rect": rect((220, 220), (0, 0)),
            "components": [{"class": "Image", "fields": {"sprite": "UI/button_yellow", "type": "Sliced",
                                                         "raycastTarget": True}},
                           {"class": "LevelItem", "fields": {
                               "TxtLevel": {"path": "Scroller_Level/LevelCell/Number", "component": "Text"},
                               "GoUnlocked": {"path": "Scroller_Level/LevelCell/Locked"},
                               "GoPass": {"path": "Scroller_Level/LevelCell/Passed"},
                               "GoNow": {"path": "Scroller_Level/LevelCell/Now"}}},
                           {"class": "FocusLumoItem", "fields": {"FirstFocus": True}}],
            "children": [image("Now", "UI/button_green", rect((220, 220), (0, 0)), sliced=True),
                         text("Number", "1", 80, "#FFFFFF", rect((200, 120), (0, 14)), outline="#B9661A"),
                         image("Passed", "UI/star_filled", rect((70, 70), (0, -70))),
                         {"name": "Locked", "rect": STRETCH,
                          "components": [{"class": "Image", "fields": {"sprite": "UI/button_blue", "type": "Sliced",
                                                                       "color": [0.7, 0.74, 0.8, 1]}}],
                          "children": [image("Lock", "UI/lock", rect((100, 100), (0, 0)))]}]}
    children = [
        image("Back", None, STRETCH, raycast=True, color="#BFE8FF"),
        {"name": "Top", "rect": rect((1125, 200), (0, 830)),
         "children": [button("Btn_Back", "UI/button_blue", rect((150, 150), (-440, 0)), sliced=True, cancel=True,
                             children=[text("Arrow", "<", 90, "#FFFFFF", rect((120, 120), (-4, 8)))]),
                      {"name": "Banner", "rect": rect((560, 150), (0, 0)),
                       "components": [{"class": "Image", "fields": {"sprite": "UI/button_yellow", "type": "Sliced"}}],
                       "children": [text("Title", "Levels", 72, "#FFFFFF", rect((500, 120), (0, 6)),
                                         key="LevelBoard_Title", outline="#B9661A")]},
                      button("Btn_Setting", "UI/button_blue", rect((150, 150), (440, 0)), sliced=True,
                             children=[image("Icon", "UI/settings", rect((100, 100), (0, 6)))])]},
        {"name": "Scroller_Level", "rect": rect((1000, 1380), (0, -40)),
         "components": [{"class": "SimpleScroller", "fields": {
             "cellTemplate": {"path": "Scroller_Level/LevelCell"},
             "viewport": {"path": "Scroller_Level/View"}, "content": {"path": "Scroller_Level/View/Items"},
             "direction": "Vertical", "constraintCount": 4, "spacing": [40, 40]}}],
         "children": [{"name": "View", "rect": STRETCH, "components": [
             {"class": "Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": True}}, {"class": "RectMask2D"}],
             "children": [{"name": "Items", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                     "sizeDelta": [0, 10]}}]}, cell]},
        {"name": "Track", "rect": rect((800, 40), (0, -800)),
         "components": [{"class": "Image", "fields": {"sprite": "UI/panel", "type": "Sliced"}}],
         "children": [{"name": "Rect_Slider", "rect": rect((740, 10), (-370, 0), pivot=(0, 0.5))},
                      image("Rect_Block", "UI/star_filled", rect((80, 80), (-370, 0)))]}]
    bound = [("Scroller_Level", "SimpleScroller"), ("Top/Btn_Back", "Button"), ("Top/Btn_Setting", "Button")]
    write("LevelBoard", {"name": "LevelBoard", "rect": STRETCH,
                         "components": [binds(bound), {"class": "LevelBoard"}, focus_root(2)],
                         "children": children})


def wallpaper_dialog():
    content = {"name": "Content", "rect": rect((860, 760), (0, 0)),
               "components": [{"class": "Image", "fields": {"sprite": "UI/panel", "type": "Sliced", "raycastTarget": True}}],
               "children": [
                   {"name": "Banner", "rect": rect((660, 150), (0, 360)),
                    "components": [{"class": "Image", "fields": {"sprite": "UI/button_yellow", "type": "Sliced"}}],
                    "children": [text("Txt_Title", "New wallpaper", 68, "#FFFFFF", rect((600, 120), (0, 6)),
                                      key="WallpaperDialog_Title", outline="#B9661A")]},
                   text("Ask", "Buy this wallpaper?", 56, "#7A4A2A", rect((720, 160), (0, 110)),
                        key="WallpaperDialog_Ask"),
                   button("Btn_Buy", "UI/button_green", rect((520, 160), (0, -170)), sliced=True, first=True, children=[
                       image("Coin", "UI/coin", rect((96, 96), (-150, 6))),
                       text("Txt_Coin", "500", 72, "#FFFFFF", rect((280, 120), (50, 6)), outline="#2F7A28")]),
                   button("Btn_Close", "UI/close", rect((130, 130), (410, 360)), cancel=True)]}
    bound = [("Content/Banner/Txt_Title", "Text"), ("Content/Btn_Buy", "Button"), ("Content/Btn_Buy/Txt_Coin", "Text"),
             ("Content/Btn_Close", "Button")]
    write("WallpaperDialog", {"name": "WallpaperDialog", "rect": STRETCH,
                              "components": [binds(bound), {"class": "WallpaperDialog"}, focus_root(10)],
                              "children": [content]})


def localization_board():
    """The text demonstration page: the level list's top bar over a panel holding the one text."""
    back = button("Btn_Back", "UI/button_blue", rect((150, 150), (-440, 0)), sliced=True, cancel=True,
                  children=[text("Arrow", "<", 90, "#FFFFFF", rect((120, 120), (-4, 8)))])
    back["components"][1] = {"class": "Button", "fields": {"onClick": [
        {"target": {"ref": "page"}, "method": "OnBackClick"}]}}
    children = [
        image("Back", None, STRETCH, raycast=True, color="#BFE8FF"),
        {"name": "Top", "rect": rect((1125, 200), (0, 830)),
         "children": [back,
                      {"name": "Banner", "rect": rect((560, 150), (0, 0)),
                       "components": [{"class": "Image", "fields": {"sprite": "UI/button_yellow", "type": "Sliced"}}],
                       "children": [text("Title", "Languages", 72, "#FFFFFF", rect((500, 120), (0, 6)),
                                         key="LocalizationBoard_Title", outline="#B9661A")]}]},
        {"name": "Panel", "rect": rect((940, 640), (0, 60)),
         "components": [{"class": "Image", "fields": {"sprite": "UI/panel", "type": "Sliced"}}],
         "children": [text("Caption", "This text follows the game's language", 44, "#B9661A",
                           rect((820, 90), (0, 240)), key="LocalizationBoard_Caption"),
                      image("Rule", "UI/button_yellow", rect((700, 10), (0, 180)), sliced=True),
                      text("Txt_Dynamic", "", 64, "#6B3E1E", rect((820, 400), (0, -50)))]}]
    write("LocalizationBoard", {"name": "LocalizationBoard", "rect": STRETCH,
                                "components": [{"class": "LocalizationBoard", "id": "page", "fields": {
                                    "dynamicText": {"path": "Panel/Txt_Dynamic", "component": "Text"}}},
                                               focus_root(2)],
                                "children": children})


if __name__ == "__main__":
    main_board()
    level_board()
    wallpaper_dialog()
    localization_board()
