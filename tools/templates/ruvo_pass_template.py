#!/usr/bin/env python3
"""Writes resources/UI/RuvoPass.json, the publisher account's dialog, and its texts.

Five panels share one frame (the panel sprite, a close button): the agreement, login,
registration, password-reset and real-name panels. The frame is 960 x 1300 canvas units, so it
fits the 1125 x 2436 reference of a tall phone, a tablet and a TV alike (the canvas expands, it
never shrinks below the reference). The bound parts keep the order RuvoPassUI reads them in.

The texts of the template's TextHelper keys go into resources/<lang>/UIPrefabText.json: keys
already there are updated in place, new ones are added at the end.

Run from the repository root: python3 tools/templates/ruvo_pass_template.py
"""

import json
import os
import sys

NAME = "RuvoPass"
WIDTH, HEIGHT = 960, 1300

# key suffix -> (zh, zht, en); the key is "RuvoPass_" followed by the object's path.
TEXTS = {}

OUTLINES = {"green": "#2F7A28", "yellow": "#B9661A", "blue": "#2A5D9F"}


def rect(anchor, size, pos=(0, 0), anchor_max=None):
    r = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "sizeDelta": list(size)}
    if pos != (0, 0):
        r["anchoredPosition"] = list(pos)
    return r


FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, rect_, components=(), children=()):
    n = {"name": name, "rect": rect_, "components": list(components)}
    if children:
        n["children"] = list(children)
    return n


def text_comp(text, size, color, align="MiddleCenter", bold=False, min_size=None, extra=None):
    fields = {"text": text, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        fields["fontStyle"] = "Bold"
    fields["resizeTextForBestFit"] = True
    fields["resizeTextMinSize"] = min_size or max(20, size // 2)
    fields["resizeTextMaxSize"] = size
    fields.update(extra or {})
    return {"class": "Text", "fields": fields}


def helper(path, zh, zht, en):
    key = NAME + "_" + path.replace("/", "_")
    TEXTS[key] = (zh, zht, en)
    return {"class": "TextHelper", "fields": {"Key": key}}


def label(path, zh, zht, en, size, color="#FFFFFF", outline=None, align="MiddleCenter", bold=True,
          r=None, name="Label"):
    comps = [text_comp(en, size, color, align, bold)]
    if outline:
        comps.append({"class": "Outline", "fields": {"effectColor": outline, "effectDistance": [3, -3]}})
    comps.append(helper(path + "/" + name, zh, zht, en))
    return node(name, r or rect((0, 0), (-60, -30), (0, 4), (1, 1)), comps)


def focus(first=False, clear=False):
    """The remote's focus: the main button of a panel takes it, a clear hit area counts.

    The main button forces the focus: a panel's items register a moment after it shows, by when
    the focus has settled on the one item still offered (the close button) and would stay there.
    """
    fields = {}
    if first:
        fields["ForceFirstFocus"] = True
    if clear:
        fields["IgnoreAlpha"] = True
    return {"class": "FocusItem", "fields": fields} if fields else {"class": "FocusItem"}


def button(path, name, colour, size, pos, zh, zht, en, font=60, anchor=(0.5, 0.5), first=False):
    return node(name, rect(anchor, size, pos),
                [{"class": "Image", "fields": {"sprite": "UI/button_" + colour, "type": "Sliced"}},
                 {"class": "Button"}, focus(first)],
                [label(path + "/" + name, zh, zht, en, font, outline=OUTLINES[colour])])


def link_button(path, name, size, pos, zh, zht, en, font=44, align="MiddleCenter"):
    """A tappable line of text: a clear hit area with an underlined-looking blue label."""
    return node(name, rect((0.5, 0.5), size, pos),
                [{"class": "Image", "fields": {"color": [1, 1, 1, 0], "raycastTarget": True}},
                 {"class": "Button", "fields": {"transition": "None"}}, focus(clear=True)],
                [label(path + "/" + name, zh, zht, en, font, color="#2A6FD6", align=align, bold=True,
                       r=rect((0, 0), (-10, -6), (0, 0), (1, 1)))])


def banner(path, zh, zht, en):
    return node("Banner", rect((0.5, 1), (660, 150), (0, -10)),
                [{"class": "Image", "fields": {"sprite": "UI/button_yellow", "type": "Sliced",
                                               "raycastTarget": False}}],
                [label(path + "/Banner", zh, zht, en, 68, outline=OUTLINES["yellow"], name="Txt_Title",
                       r=rect((0, 0), (-60, -30), (0, 6), (1, 1)))])


def body(path, name, pos, size, zh, zht, en, font=50, color="#8A5A2B", align="MiddleCenter"):
    comps = [text_comp(en, font, color, align, False, min_size=26,
                       extra={"horizontalOverflow": "Wrap", "lineSpacing": 1.1}),
             helper(path + "/" + name, zh, zht, en)]
    return node(name, rect((0.5, 0.5), size, pos), comps)


def field(path, name, pos, zh, zht, en, content="Standard", limit=16):
    ref = name.split("_", 1)[1]
    return node(name, rect((0.5, 0.5), (760, 130), pos),
                [{"class": "Image", "id": ref + "Back", "fields": {"color": "#FFFFFF", "raycastTarget": True}},
                 {"class": "InputField",
                  "fields": {"targetGraphic": {"ref": ref + "Back"}, "textComponent": {"ref": ref + "Text"},
                             "placeholder": {"ref": ref + "Hint"}, "contentType": content,
                             "characterLimit": limit}}, focus()],
                [node("Text", rect((0, 0), (-60, -20), (0, 0), (1, 1)),
                      [{"class": "Text", "id": ref + "Text",
                        "fields": {"text": "", "fontSize": 54, "alignment": "MiddleLeft", "color": "#5A3A1A",
                                   "raycastTarget": False}}]),
                 node("Placeholder", rect((0, 0), (-60, -20), (0, 0), (1, 1)),
                      [{"class": "Text", "id": ref + "Hint",
                        "fields": {"text": en, "fontSize": 50, "alignment": "MiddleLeft", "color": "#C8A880",
                                   "raycastTarget": False, "resizeTextForBestFit": True,
                                   "resizeTextMinSize": 28, "resizeTextMaxSize": 50}},
                       helper(path + "/" + name + "/Placeholder", zh, zht, en)])])


def panel(name, children, active=False):
    comps = [{"class": "CanvasGroup"}]
    n = node("Group_" + name, FILL, comps, children)
    if not active:
        n["active"] = False
    return n


def build():
    c = "Content"
    p = c + "/Group_UserAgreement"
    agreement = panel("UserAgreement", [
        banner(p, "用户协议", "用戶協議", "User Agreement"),
        body(p, "Txt_Welcome", (0, 230), (800, 400),
             "欢迎来到游戏！开始之前，请阅读用户协议与隐私政策。点击“同意”即表示您已阅读并接受其全部内容。",
             "歡迎來到遊戲！開始之前，請閱讀用戶協議與隱私政策。點擊「同意」即表示您已閱讀並接受其全部內容。",
             "Welcome! Before you play, please read the User Agreement and the Privacy Policy. "
             "Tap Agree to accept them."),
        link_button(p, "Btn_Agreement", (760, 110), (0, -50),
                    "查看《用户协议》", "查看《用戶協議》", "Read the User Agreement"),
        button(p, "Btn_Disagree", "yellow", (380, 150), (-210, 130), "不同意", "不同意", "Decline",
               anchor=(0.5, 0)),
        button(p, "Btn_Agree", "green", (380, 150), (210, 130), "同意", "同意", "Agree", anchor=(0.5, 0),
               first=True),
    ])

    p = c + "/Group_Login"
    login = panel("Login", [
        banner(p, "账号登录", "帳號登入", "Log In"),
        field(p, "Input_LoginUserName", (0, 390), "用户名", "用戶名", "User name"),
        field(p, "Input_LoginPassword", (0, 235), "密码", "密碼", "Password", content="Password"),
        link_button(p, "Btn_FindPassword", (420, 90), (170, 125), "忘记密码？", "忘記密碼？", "Forgot password?",
                    font=40, align="MiddleRight"),
        button(p, "Btn_Login", "green", (760, 150), (0, -20), "登录", "登入", "Log In", first=True),
        button(p, "Btn_ShowRegister", "blue", (370, 140), (-195, -200), "注册账号", "註冊帳號", "Sign Up",
               font=52),
        button(p, "Btn_QuickLogin", "yellow", (370, 140), (195, -200), "游客登录", "遊客登入", "Play as Guest",
               font=52),
        node("Txt_Tip", rect((0.5, 0), (820, 150), (0, 100)),
             [text_comp(
                 "This game is for players aged 6 and over. Please keep your playing time reasonable.",
                 40, "#8A5A2B", extra={"horizontalOverflow": "Wrap"}, min_size=24),
              helper(p + "/Txt_Tip", "本游戏适合年满6周岁以上的用户使用，请合理控制游戏时间",
                     "本遊戲適合年滿6周歲以上的用戶使用，請合理控制遊戲時間",
                     "This game is for players aged 6 and over. Please keep your playing time reasonable.")]),
    ], active=True)

    p = c + "/Group_Register"
    register = panel("Register", [
        banner(p, "注册账号", "註冊帳號", "Sign Up"),
        field(p, "Input_RegisterUserName", (0, 400), "用户名（6到16位）", "用戶名（6到16位）",
              "User name (6 to 16)"),
        field(p, "Input_RegisterPassword", (0, 245), "密码（6到16位）", "密碼（6到16位）", "Password (6 to 16)",
              content="Password"),
        field(p, "Input_RegisterCheck", (0, 90), "再次输入密码", "再次輸入密碼", "Password again",
              content="Password"),
        node("Group_AgreementTip", rect((0.5, 0.5), (800, 100), (0, -35)), [{"class": "CanvasGroup"}], [
            link_button(p + "/Group_AgreementTip", "Btn_RegisterAgreement", (800, 100), (0, 0),
                        "注册即表示同意《用户协议》", "註冊即表示同意《用戶協議》",
                        "Signing up means you accept the User Agreement", font=38)]),
        button(p, "Btn_Register", "green", (760, 150), (0, -180), "注册", "註冊", "Sign Up", first=True),
        link_button(p, "Btn_RegisterBack", (600, 100), (0, -330), "已有账号？去登录", "已有帳號？去登入",
                    "Have an account? Log in"),
    ])

    p = c + "/Group_FindPassword"
    find_password = panel("FindPassword", [
        banner(p, "找回密码", "找回密碼", "Reset Password"),
        body(p, "Txt_Scan", (0, 430), (800, 160), "请用手机扫描二维码，在网页上重设密码",
             "請用手機掃描二維碼，在網頁上重設密碼", "Scan the code with your phone to reset your password "
             "on the web page"),
        node("Code", rect((0.5, 0.5), (540, 540), (0, 60)),
             [{"class": "Image", "fields": {"color": "#FFFFFF", "raycastTarget": False}}],
             [node("RImg_QRCode", rect((0, 0), (-24, -24), (0, 0), (1, 1)),
                   [{"class": "RawImage", "fields": {"raycastTarget": False}}])]),
        button(p, "Btn_FindPasswordBack", "blue", (600, 150), (0, 120), "返回登录", "返回登入", "Back to Log In",
               anchor=(0.5, 0), first=True),
    ])

    p = c + "/Group_BindCard"
    bind_card = panel("BindCard", [
        banner(p, "实名认证", "實名認證", "Identity Check"),
        body(p, "Txt_Why", (0, 390), (800, 260),
             "根据国家相关规定，游戏用户需进行实名认证。您的信息仅用于认证，不会被保存在本设备上。",
             "根據國家相關規定，遊戲用戶需進行實名認證。您的資訊僅用於認證，不會被保存在本裝置上。",
             "By law, players must pass an identity check. What you enter is used for the check only and is "
             "not kept on this device."),
        field(p, "Input_CardName", (0, 150), "真实姓名", "真實姓名", "Full name", limit=20),
        field(p, "Input_CardID", (0, -10), "身份证号", "身分證號", "ID card number", limit=18),
        button(p, "Btn_BindCard", "green", (760, 150), (0, 130), "提交认证", "提交認證", "Submit",
               anchor=(0.5, 0), first=True),
    ])

    close = node("Btn_Close", rect((1, 1), (130, 130), (-20, -20)),
                 [{"class": "Image", "fields": {"sprite": "UI/close"}}, {"class": "Button"},
                  {"class": "MenuBackBtn"}, {"class": "FocusItem"}, {"class": "FocusCancelItem"}])
    content = node(c, rect((0.5, 0.5), (WIDTH, HEIGHT)),
                   [{"class": "Image", "fields": {"sprite": "UI/panel", "type": "Sliced", "raycastTarget": True}}],
                   [agreement, login, register, find_password, bind_card, close])

    def at(path, component):
        return {"path": c + "/" + path, "component": component}

    binds = [
        at("Group_UserAgreement", "CanvasGroup"),
        at("Group_Login", "CanvasGroup"),
        at("Group_Register", "CanvasGroup"),
        at("Group_FindPassword", "CanvasGroup"),
        at("Group_BindCard", "CanvasGroup"),
        at("Group_Login/Btn_FindPassword", "Button"),
        at("Group_Register/Group_AgreementTip", "CanvasGroup"),
        at("Group_Login/Input_LoginUserName", "InputField"),
        at("Group_Login/Input_LoginPassword", "InputField"),
        at("Group_Register/Input_RegisterUserName", "InputField"),
        at("Group_Register/Input_RegisterPassword", "InputField"),
        at("Group_Register/Input_RegisterCheck", "InputField"),
        at("Group_BindCard/Input_CardName", "InputField"),
        at("Group_BindCard/Input_CardID", "InputField"),
        at("Group_FindPassword/Code/RImg_QRCode", "RawImage"),
        at("Group_Login/Txt_Tip", "Text"),
        at("Group_UserAgreement/Btn_Agree", "Button"),
        at("Group_UserAgreement/Btn_Disagree", "Button"),
        at("Group_UserAgreement/Btn_Agreement", "Button"),
        at("Group_Login/Btn_Login", "Button"),
        at("Group_Login/Btn_ShowRegister", "Button"),
        at("Group_Login/Btn_QuickLogin", "Button"),
        at("Group_Register/Btn_Register", "Button"),
        at("Group_Register/Group_AgreementTip/Btn_RegisterAgreement", "Button"),
        at("Group_Register/Btn_RegisterBack", "Button"),
        at("Group_FindPassword/Btn_FindPasswordBack", "Button"),
        at("Group_BindCard/Btn_BindCard", "Button"),
    ]
    # The dimmer is the dialog's own: the account dialog opens alone, and a tap beside it must not
    # close it (leaving is the close button's, so the handler hears null only by choice).
    dimmer = {"class": "Image", "fields": {"color": [0, 0, 0, 0.7], "raycastTarget": True}}
    root = node(NAME, FILL,
                [dimmer, {"class": "ComponentAutoBindTool", "fields": {"m_BindComs": binds}},
                 {"class": "RuvoPassUI"}, {"class": "FocusRoot", "fields": {"PriorityLevel": 10}}],
                [content])
    return {"template": root}


def write_texts(root):
    for index, lang in enumerate(("zh", "zht", "en")):
        path = os.path.join(root, "resources", lang, "UIPrefabText.json")
        with open(path, encoding="utf-8") as f:
            texts = json.load(f)
        for key, values in TEXTS.items():
            texts[key] = values[index]
        with open(path, "w", encoding="utf-8") as f:
            f.write(json.dumps(texts, indent=2, ensure_ascii=False) + "\n")


def main():
    root = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
    template = build()
    out = os.path.join(root, "resources", "UI", NAME + ".json")
    with open(out, "w", encoding="utf-8") as f:
        f.write(json.dumps(template, indent=1, ensure_ascii=False) + "\n")
    write_texts(root)
    print("wrote", os.path.relpath(out, root), "and", len(TEXTS), "texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
