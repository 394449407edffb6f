/*
 * Gives each popup a fixed number and lists the same names for Boost.Describe, which makes them
 * available at run time. A new popup needs both: an enumerator with a number of its own, and its
 * name in the macro's list.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace kelmora {

/// Picks a popup's template. Not every value has a popup.
enum class PopupType {
    // The numbers are written out and leave gaps, so an entry can be added inside a group without
    // moving the others: one after `LandmarkInfo` could take 606 while `LevelUp` stays at 700.
    GeneralInfo = 0,
    LoadingClouds = 1,
    DownloadingLevel = 3,
    PreLevel = 4,
    MoreStars = 5,
    UserProfile = 7,
    ForceUpdate = 8,
    ConnectionLost = 9,
    PatternTransition = 50,
    CloudTransition = 51,
    ScreenTransition = 52,
    SlidingDoorsTransition = 53,
    CorrectGuess = 100,
    WrongGuess = 101,
    LevelCompleted = 102,
    LevelFailed = 103,
    Hint = 110,
    QuizEvent = 300,
    ChanceEvent = 301,
    BonusGame = 302,
    CommunityChest = 303,
    Flight = 304,
    FriendEvent = 305,
    DurovodIzavo = 306,
    ImageSeekr = 307,
    WorldMap = 400,
    OnboardingWelcomeMessage = 500,
    MaskOverlay = 501,
    OnboardingDialog = 502,
    SwipingHand = 503,
    Arrow = 505,
    InputBlocker = 506,
    AreaIntroduction = 507,
    ExploreArea = 600,
    AreaCompleted = 602,
    BundleDownloadProgress = 603,
    NewTiles = 604,
    LandmarkInfo = 605,
    LevelUp = 700,
    DailyMission = 800,
    MissionReward = 801,
    Zevuvadedovi = 802,
    GlobetrotterFinished = 803,
    Store = 900,
};
// The macro can't find enumerators on its own: one left out here still compiles, but code that
// goes through the described names won't see it.
BOOST_DESCRIBE_ENUM(PopupType, GeneralInfo, LoadingClouds, DownloadingLevel, PreLevel, MoreStars, UserProfile,
                    ForceUpdate, ConnectionLost, PatternTransition, CloudTransition, ScreenTransition,
                    SlidingDoorsTransition, CorrectGuess, WrongGuess, LevelCompleted, LevelFailed, Hint, QuizEvent,
                    ChanceEvent, BonusGame, CommunityChest, Flight, FriendEvent, DurovodIzavo, ImageSeekr, WorldMap,
                    OnboardingWelcomeMessage, MaskOverlay, OnboardingDialog, SwipingHand, Arrow, InputBlocker,
                    AreaIntroduction, ExploreArea, AreaCompleted, BundleDownloadProgress, NewTiles, LandmarkInfo,
                    LevelUp, DailyMission, MissionReward, Zevuvadedovi, GlobetrotterFinished, Store)

} // namespace kelmora
