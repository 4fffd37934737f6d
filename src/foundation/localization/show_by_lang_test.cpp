/*
 * Runs ShowByLang on real scene objects and reads back their active flags. Each test sets the
 * language first, since the component reads it only in Awake, and then lets AddTo configure and
 * wake the component.
 */
#include "foundation/localization/show_by_lang.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/scene_object.h"
#include "engine/runtime.h"
#include "foundation/localization/localization_test_support.h"

namespace TavPlugin::Localization {
namespace {

using Engine::SceneObject;

class ShowByLangTest : public ::testing::Test {
 protected:
  // The component is configured before it wakes, as a template sets its fields.
  static ShowByLang* AddTo(SceneObject* object, std::vector<LanguageEnum> langs, bool show,
                           std::vector<SceneObject*> targets = {}) {
    // Inactive while the fields are filled, so that Awake does not run on an empty language list
    // and no targets.
    object->SetActive(false);
    ShowByLang* component = object->AddComponent<ShowByLang>();
    component->langs = std::move(langs);
    component->show = show;
    for (SceneObject* target : targets)
      component->Targets.push_back(target->GetHandle());
    // Awake runs through this activation, so a component without targets may turn its object
    // straight off again, as the zh case with show=false expects.
    object->SetActive(true);
    return component;
  }

  Testing::LocalizationTestEnvironment env;
};

TEST_F(ShowByLangTest, ShowsWhenShowEqualsWhetherTheLanguageIsListed) {
  // All four pairings of listed and show, against a list holding only zh.
  const struct {
    LanguageEnum language;
    bool show;
    bool active;
  } cases[] = {
      {LanguageEnum::zh, false, false},
      {LanguageEnum::en, false, true},
      {LanguageEnum::zh, true, true},
      {LanguageEnum::en, true, false},
  };
  for (const auto& c : cases) {
    Localization::SetLanguage(c.language);
    SceneObject* object = SceneObject::Create("Banner");
    AddTo(object, {LanguageEnum::zh}, c.show);
    EXPECT_EQ(object->ActiveSelf(), c.active) << LanguageName(c.language) << " show=" << c.show;
  }
}

TEST_F(ShowByLangTest, TargetsTakeTheStateAndTheOwnObjectKeepsItsOwn) {
  Localization::SetLanguage(LanguageEnum::zh);
  SceneObject* owner = SceneObject::Create("Owner");
  SceneObject* first = SceneObject::Create("First");
  SceneObject* second = SceneObject::Create("Second");
  // The language is listed and show is false, so both targets go off, while the owner stays on
  // from its activation in AddTo.
  AddTo(owner, {LanguageEnum::zh, LanguageEnum::zht}, false, {first, second});
  EXPECT_TRUE(owner->ActiveSelf());
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_FALSE(second->ActiveSelf());
}

}  // namespace
}  // namespace TavPlugin::Localization
