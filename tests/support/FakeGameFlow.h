/*
 * Answers the game flow's questions from public fields, which a test can set beforehand and read
 * afterwards. The setters change the same fields that the getters read, so a choice made by the
 * code under test shows up in its next question.
 */
#pragma once

#include "core/bootstrap/GameFlowLink.h"

namespace corvel {

/// Stands in for the game flow for as long as it lives.
class FakeGameFlow : public GameFlowLink {
public:
    bool newProfile = true;
    LanguageId language = LanguageId::English;
    float soundVolume = 1;
    float musicVolume = 0;
    bool cookiesSeen = false;
    bool inLevel = false;
    // Counts the requests to save; nothing is written.
    int saves = 0;

    // The fields already have their values when this runs.
    FakeGameFlow() { Install(*this); }

    bool IsNewProfile() const override { return newProfile; }
    LanguageId ChosenLanguage() const override { return language; }
    void SetChosenLanguage(LanguageId chosen) override { language = chosen; }
    float MasterSoundVolume() const override { return soundVolume; }
    float MasterMusicVolume() const override { return musicVolume; }
    bool CookiesSeen() const override { return cookiesSeen; }
    void MarkCookiesSeen() override { cookiesSeen = true; }
    void SaveProfile() override { ++saves; }
    bool IsGameScene() const override { return inLevel; }
};

}  // namespace corvel
