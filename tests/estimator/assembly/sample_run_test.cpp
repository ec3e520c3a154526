// The design and the saved cost list the sample run lays out, estimated by
// the real run: what the run's screenshot shows.
#include "framing_rows_fixture.h"

#include "support/estimator_exchange.h"

namespace {

const Schedule* ScheduleNamed(const std::string& name)
{
    for (const Schedule* s = ScheduleList; s; s = s->next) {
        if (name == s->name)
            return s;
    }
    return nullptr;
}

bool HasRow(const Schedule* s, const std::string& name)
{
    for (const EstimateRow* r = s->firstRow; r; r = r->next) {
        if (name == r->name)
            return true;
    }
    return false;
}

class SampleRunTest : public FramingRowsTest {};

// Every price of the saved list finds its row, so the screenshot shows
// priced rows and totals; no opening is named without its size.
TEST_F(SampleRunTest, TheSavedListPricesTheSamplesRows)
{
    ASSERT_TRUE(Read(EstimatorSampleRunDesign(1)));
    BuildEstimate();
    for (const CostListBlock& block : EstimatorSampleRunCostList()) {
        SCOPED_TRACE(block.schedule);
        const Schedule* s = ScheduleNamed(block.schedule);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(block.unitLabel, s->perUnitLabel);
        for (const CostListItem& item : block.items)
            EXPECT_TRUE(HasRow(s, item.name)) << item.name;
    }
    for (const Schedule* s = ScheduleList; s; s = s->next) {
        for (const EstimateRow* r = s->firstRow; r; r = r->next)
            EXPECT_NE(std::string(r->name).rfind("0\" x 0\"", 0), 0u) << s->name << ": " << r->name;
    }
}

} // namespace
