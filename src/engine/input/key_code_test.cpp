/*
 * Pins the numbers and names of a set of keys and checks that number, name and KeyCode convert
 * into each other consistently. A shared table drives the round trip in both directions. The other
 * tests cover looser input to the parser, text it must refuse, and codes that have no name or lie
 * out of range.
 */
#include "engine/input/key_code.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct NamedKeyCase {
  KeyCode key;
  int code;
  // Compared exactly with KeyCodeName's result and also fed to ParseKeyCode, so spelling and
  // letter case matter.
  const char* name;
};

// Codes that game code and stored bindings rely on, with their names.
const NamedKeyCase kNamedKeys[] = {
    {KeyCode::Return, 13, "Return"},
    {KeyCode::Escape, 27, "Escape"},
    {KeyCode::Pause, 19, "Pause"},
    {KeyCode::Space, 32, "Space"},
    {KeyCode::Alpha0, 48, "Alpha0"},
    {KeyCode::Alpha9, 57, "Alpha9"},
    {KeyCode::A, 97, "A"},
    {KeyCode::Z, 122, "Z"},
    {KeyCode::KeypadEnter, 271, "KeypadEnter"},
    {KeyCode::UpArrow, 273, "UpArrow"},
    {KeyCode::DownArrow, 274, "DownArrow"},
    {KeyCode::RightArrow, 275, "RightArrow"},
    {KeyCode::LeftArrow, 276, "LeftArrow"},
    {KeyCode::Home, 278, "Home"},
    {KeyCode::F1, 282, "F1"},
    {KeyCode::F12, 293, "F12"},
    {KeyCode::RightControl, 305, "RightControl"},
    {KeyCode::Menu, 319, "Menu"},
    {KeyCode::Mouse0, 323, "Mouse0"},
    {KeyCode::JoystickButton0, 330, "JoystickButton0"},
    {KeyCode::JoystickButton1, 331, "JoystickButton1"},
    {KeyCode::JoystickButton11, 341, "JoystickButton11"},
    {KeyCode::JoystickButton19, 349, "JoystickButton19"},
};

TEST(KeyCode, KeepsItsNumbersAndNamesBothWays) {
  for (const NamedKeyCase& c : kNamedKeys) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.key), c.code);
    EXPECT_EQ(KeyCodeName(c.key), c.name);
    // A name that fails to parse yields nullopt, which equals no key, so it fails here as well.
    EXPECT_EQ(ParseKeyCode(c.name), c.key);
  }
}

TEST(KeyCode, ParsesNamesInAnyLetterCaseAndBareNumbers) {
  const struct {
    const char* text;
    // nullopt means the text must be refused: an abbreviation, a number out of range or a number
    // with trailing letters.
    std::optional<KeyCode> expected;
  } cases[] = {
      {"escape", KeyCode::Escape},
      {"JOYSTICKBUTTON0", KeyCode::JoystickButton0},
      {"a", KeyCode::A},
      {"10", static_cast<KeyCode>(10)},  // a TV remote's OK button, which has no name
      {"273", KeyCode::UpArrow},
      {"", std::nullopt},
      {"Esc", std::nullopt},
      {"-1", std::nullopt},
      {"512", std::nullopt},
      {"13x", std::nullopt},
      {"JoystickButton20", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseKeyCode(c.text), c.expected);
  }
}

TEST(KeyCode, NamesUnnamedAndInvalidCodesByNumber) {
  // Code 10 is valid but unnamed, so its name is the bare number, which ParseKeyCode reads back.
  // Code 600 is out of range and gets the marked form instead.
  EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(10)), "10");
  EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(600)), "Invalid(600)");
  EXPECT_FALSE(IsValidKeyCode(static_cast<KeyCode>(-3)));
}

}  // namespace
}  // namespace Engine
