#pragma once
// The names a template may give a MatchType field ("Type": "Apple"), next to its number.

#include <initializer_list>
#include <utility>

#include "client/match_types.h"

namespace Game {

// For ComponentDescriptor::Field(name, member, kMatchTypeFieldNames): spelled exactly as
// MatchTypeName spells them, which is also how the object templates are named. (The array
// behind a namespace-scope initializer_list lives as long as the program.)
inline const std::initializer_list<std::pair<const char*, MatchType>> kMatchTypeFieldNames = {
    {"Apple", MatchType::Apple},
    {"Blueberry", MatchType::Blueberry},
    {"Basketball", MatchType::Basketball},
    {"Battery", MatchType::Battery},
    {"Beachball", MatchType::Beachball},
    {"Brain", MatchType::Brain},
    {"Cabbage", MatchType::Cabbage},
    {"Clock", MatchType::Clock},
    {"DinosaurEgg", MatchType::DinosaurEgg},
    {"Football", MatchType::Football},
    {"Grape", MatchType::Grape},
    {"HealthBox", MatchType::HealthBox},
    {"Heart", MatchType::Heart},
    {"HoneyJar", MatchType::HoneyJar},
    {"IceCreamStick", MatchType::IceCreamStick},
    {"Jigsaw", MatchType::Jigsaw},
    {"Mango", MatchType::Mango},
    {"Mangosteen", MatchType::Mangosteen},
    {"Mushroom", MatchType::Mushroom},
    {"Orange", MatchType::Orange},
    {"Peanut", MatchType::Peanut},
    {"Pepper", MatchType::Pepper},
    {"PiggyBank", MatchType::PiggyBank},
    {"Pineapple", MatchType::Pineapple},
    {"Pumpkin", MatchType::Pumpkin},
    {"Star", MatchType::Star},
    {"StarFruit", MatchType::StarFruit},
    {"Strawberry", MatchType::Strawberry},
    {"SwimRing", MatchType::SwimRing},
    {"WaterMelon", MatchType::WaterMelon},
    {"GreenApple", MatchType::GreenApple},
};

}  // namespace Game
