#include <gtest/gtest.h>

#include <vector>

#include "shell/app.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

struct Tally {
    int count = 0;
};
struct OtherTally {
    int count = 0;
};

// States whose making makes more states, each of a kind not asked for before.
template <int N>
struct Made {
    int seen = N;
};
struct MakesOthers {
    Made<1>& first = app().state<Made<1>>();
    Made<2>& second = app().state<Made<2>>();
    Made<3>& third = app().state<Made<3>>();
    Made<4>& fourth = app().state<Made<4>>();
    Made<5>& fifth = app().state<Made<5>>();
    int count = 7;
};

// Kinds that note when they go.
std::vector<int> gone;
template <int N>
struct Noted {
    ~Noted() { gone.push_back(N); }
};
struct NotedWithInner {
    Noted<2>& inner = app().state<Noted<2>>();
    ~NotedWithInner() { gone.push_back(0); }
};

TEST(AppState, StatesGoInTheReverseOrderOfTheirMaking) {
    gone.clear();
    {
        testing::TestApp test;
        app().state<Noted<3>>();
        app().state<NotedWithInner>();  // makes Noted<2> before it is made itself
        app().state<Noted<1>>();
    }
    EXPECT_EQ(gone, (std::vector<int>{1, 0, 2, 3}));
}

TEST(AppState, EachKindIsMadeOnceAndKeptApart) {
    testing::TestApp test;
    Tally& tally = app().state<Tally>();
    tally.count = 3;
    app().state<OtherTally>().count = 9;
    EXPECT_EQ(&app().state<Tally>(), &tally);
    EXPECT_EQ(app().state<Tally>().count, 3);
    EXPECT_EQ(app().state<OtherTally>().count, 9);
}

TEST(AppState, AStateMayMakeOtherStatesWhileItIsMade) {
    testing::TestApp test;
    MakesOthers& maker = app().state<MakesOthers>();
    EXPECT_EQ(maker.count, 7);
    EXPECT_EQ(&maker.first, &app().state<Made<1>>());
    EXPECT_EQ(&maker.fifth, &app().state<Made<5>>());
    EXPECT_EQ(app().state<Made<5>>().seen, 5);
    EXPECT_EQ(&app().state<MakesOthers>(), &maker);
}

// Kept and put back whole: every state made by then gets its values back, and a state made since its
// initial values.
TEST(AppState, KeptStatesArePutBackWhole) {
    testing::TestApp test;
    app().state<Tally>().count = 3;
    app().state<Made<1>>().seen = 10;
    const App::KeptStates kept = app().keepStates();
    app().state<Tally>().count = 4;
    app().state<Made<1>>().seen = 11;
    app().state<OtherTally>().count = 9;
    app().putBackStates(kept);
    EXPECT_EQ(app().state<Tally>().count, 3);
    EXPECT_EQ(app().state<Made<1>>().seen, 10);
    EXPECT_EQ(app().state<OtherTally>().count, 0);
    app().state<Tally>().count = 5;
    app().putBackStates(kept);
    EXPECT_EQ(app().state<Tally>().count, 3) << "the copy kept stays apart from the state";
}

TEST(AppState, EachApplicationStartsWithItsOwnStates) {
    {
        testing::TestApp first;
        app().state<Tally>().count = 5;
    }
    testing::TestApp second;
    EXPECT_EQ(app().state<Tally>().count, 0);
}

}  // namespace
}  // namespace sortiva
