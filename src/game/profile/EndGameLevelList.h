#pragma once

#include <string>
#include <vector>

namespace corvel {

class Members;

/// A bag of one language's level ids. No id comes twice until the bag is empty, when it is filled again. A bag for no
/// levels gives 0.
class SingleEndgameList {
public:
    std::string Language;
    int MaxLevels = 0;
    std::vector<int> LevelsAvalaible;

    int GetRandomID();
    /// An id about `minAprox` to `maxRange` away from `levelID`, or as near to that as the bag allows.
    int GetRandomID_Nearby(int levelID, int maxRange, int minAprox);

    void Describe(Members& m);

private:
    void RefillIfEmpty();
    int Take(std::size_t index);
};

/// The bags from which levels are drawn once the game is beaten, one for each language.
class EndGameLevelList {
public:
    std::vector<SingleEndgameList> dicLevel;

    int GetRandomID(int maxLevels, const std::string& lang);
    int GetRandomID_Nearby(int maxLevels, const std::string& lang, int levelID, int maxRange, int minAprox);

    void Describe(Members& m);

private:
    /// A bag that was made for another number of levels is replaced.
    SingleEndgameList& Bag(int maxLevels, const std::string& lang);
};

}  // namespace corvel
