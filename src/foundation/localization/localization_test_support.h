#pragma once
// For the localization tests: the resource environment plus a clean language state, put back
// to `unkonwn`, en-US numbers and an empty dictionary when the test ends.

#include "foundation/json/number_culture.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/resources/res_test_support.h"

namespace TavPlugin::Testing {

class LocalizationTestEnvironment : public ResTestEnvironment {
 public:
  LocalizationTestEnvironment() { Reset(); }
  ~LocalizationTestEnvironment() { Reset(); }
  LocalizationTestEnvironment(const LocalizationTestEnvironment&) = delete;
  LocalizationTestEnvironment& operator=(const LocalizationTestEnvironment&) = delete;

 private:
  static void Reset() {
    Localization::Localization::OnLanguageChanged().Clear();
    Localization::Localization::SetLanguage(Localization::LanguageEnum::unkonwn);
    Data::Json::NumberCulture::SetCurrent("en-US");
    TavLocalization::LocalizedDict::Ins().UnLoad();
    Engine::Application::ResetSystemLanguage();
  }
};

}  // namespace TavPlugin::Testing
