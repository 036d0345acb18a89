/*
 * Keeps a few player values and passes each by name and reference, so one list serves writing and
 * reading.
 */
#pragma once

struct GameSettings {
    int SessionCount = 0;  // races started
    bool CharacterSelected = false;
    bool isMaleCharacter = false;

    template <typename Visitor>
    void VisitFields(Visitor&& v) {
        v("SessionCount", SessionCount);
        v("CharacterSelected", CharacterSelected);
        v("isMaleCharacter", isMaleCharacter);
    }
};
