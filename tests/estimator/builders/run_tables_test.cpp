/*
 * Checks that the builder entries the estimate run calls have real functions behind them, by
 * comparing the installed builders and the two kind tables with default-built ones that hold the
 * stubs.
 */
#include "estimator/builders/run_tables.h"

#include <gtest/gtest.h>

#include "estimator/assembly/estimate_run.h"
#include "support/stub_entries.h"

namespace {

// Whether the entry the kind's form names is answered (neither its stub nor
// null); a kind that adds nothing answers none.
bool FormIsAnswered(const KindBuilder& entry)
{
    // A form added later without a case of its own reaches the false at the end and fails the
    // test.
    const KindBuilder stub{};
    switch (entry.form) {
    case BuilderForm::AddsNothing: return true;
    case BuilderForm::Element: return entry.build && entry.build != stub.build;
    case BuilderForm::ElementOnly: return entry.buildElement && entry.buildElement != stub.buildElement;
    case BuilderForm::FloorFraming: return entry.layOutFraming && entry.layOutFraming != stub.layOutFraming;
    }
    return false;
}

TEST(RunTablesTest, TheBuildersAnswerEveryEntryTheRunCalls)
{
    const RunBuilders saved = EstimateRunBuilders;
    InstallEstimateBuilders();
    EXPECT_EQ(EntriesLeftAsStubs(EstimateRunBuilders, RunBuilders{}), std::vector<size_t>{});
    // The check above uses EXPECT, not ASSERT, so the shared table is put back even when it fails.
    EstimateRunBuilders = saved;
    for (const KindBuilder& entry : ElementKindBuilders)
        EXPECT_TRUE(FormIsAnswered(entry)) << "kind " << entry.kind;
    for (const KindBuilder& entry : WallPartBuilders) {
        EXPECT_EQ(entry.form, BuilderForm::Element) << "kind " << entry.kind;
        EXPECT_TRUE(FormIsAnswered(entry)) << "kind " << entry.kind;
    }
}

} // namespace
