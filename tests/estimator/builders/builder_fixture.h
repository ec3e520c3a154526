// A fresh estimate with its 52 schedules for the builder tests: scale 36
// (1 drawing unit = 0.5 in.), lengths shown in whole inches and quarters,
// and elements built point by point on the first floor.
#pragma once
#include "estimator/estimate_fixture.h"

#include "base/measure_format.h"
#include "estimator/records/estimator_units.h"
#include "estimator/records/schedules.h"
#include "support/element_words.h"

#include <functional>
#include <string>
#include <vector>

struct ExpectedRow {
    int16_t schedule;
    const char* name;
    float quantity;
    uint32_t itemCode;
};

// A case of a builder's table: what it builds, the rows it must leave in
// the schedules named, and where given the description of each row.
struct BuildCase {
    const char* what;
    std::function<void()> build;
    std::vector<ExpectedRow> rows;
    std::vector<const char*> descriptions = {};
};

class BuilderTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        SetSettingsFloat(document->settings, kDrawingScaleAt, 36.0f);
        SetSettingsShort(document->settings, kImperialFormatAt, 0);
        SetSettingsShort(document->settings, kUnitSystemAt, 3);
        ExchangeFileVersion = 14100;
        LengthFormatSource = EstimateLengthFormatCodes;
        BuildScheduleList();
    }
    void TearDown() override
    {
        FreeSchedules();
        for (DesignElement* e : loose)
            FreeDesignElement(e);
        loose.clear();
        LengthFormatSource = nullptr;
        EstimateTest::TearDown();
    }
    void Metric()
    {
        SetSettingsShort(document->settings, kUnitSystemAt, 4);
        BuildScheduleList();
    }
    // An element of no floor, freed by the fixture.
    DesignElement* Element(int16_t kind)
    {
        DesignElement* e = NewDesignElement(kind, 0, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr);
        e->ringCount = 1;
        loose.push_back(e);
        return e;
    }
    // The element moved onto a floor, where the run finds it.
    void OnFloor(DesignElement* e, const char* floor = "First Floor")
    {
        for (size_t i = 0; i < loose.size(); ++i)
            if (loose[i] == e)
                loose.erase(loose.begin() + static_cast<long>(i));
        e->floor = Floor(floor);
        AddElementToFloor(e, e->floor);
    }
    void ClearFloors()
    {
        for (EstimateFloor* f = document->firstFloor; f; f = f->next) {
            FreeElementList(f->firstElement);
            f->firstElement = f->lastElement = nullptr;
        }
    }
    // A point at plan (x, y) and height h, drawing units.
    ElementPoint* Point(DesignElement* e, float x, float y, float h = 0.0f, Vector3 in = {},
                        Vector3 out = {})
    {
        ElementPoint* p = NewElementPoint(0, 0, 0, in, {x, h, y}, out, {}, e);
        AppendElementPoint(p, e);
        return p;
    }
    static std::vector<const EstimateRow*> Rows(int16_t code)
    {
        std::vector<const EstimateRow*> rows;
        if (const Schedule* s = FindSchedule(code))
            for (const EstimateRow* r = s->firstRow; r; r = r->next)
                rows.push_back(r);
        return rows;
    }
    // The rows of the schedules named, in order, against the table: name
    // bytes, item code, quantity within tolerance.
    static void ExpectRows(const std::vector<int16_t>& codes, const std::vector<ExpectedRow>& expected,
                           float tolerance = 0.005f)
    {
        std::vector<std::pair<int16_t, const EstimateRow*>> rows;
        for (int16_t code : codes)
            for (const EstimateRow* r : Rows(code))
                rows.push_back({code, r});
        std::string all;
        for (const auto& r : rows)
            all += std::to_string(r.first) + " [" + r.second->name + "] " + std::to_string(r.second->quantity) + "\n";
        ASSERT_EQ(rows.size(), expected.size()) << all;
        for (size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(expected[i].name);
            EXPECT_EQ(rows[i].first, expected[i].schedule);
            EXPECT_EQ(std::string(rows[i].second->name), expected[i].name);
            EXPECT_NEAR(rows[i].second->quantity, expected[i].quantity, tolerance);
            EXPECT_EQ(rows[i].second->itemCode, expected[i].itemCode);
        }
    }

    // Each case on fresh schedules.
    static void RunBuildCases(const std::vector<BuildCase>& cases, const std::vector<int16_t>& codes,
                              float tolerance = 0.005f)
    {
        for (const BuildCase& c : cases) {
            SCOPED_TRACE(c.what);
            BuildScheduleList();
            c.build();
            ExpectRows(codes, c.rows, tolerance);
            std::vector<const EstimateRow*> rows;
            for (int16_t code : codes)
                for (const EstimateRow* r : Rows(code))
                    rows.push_back(r);
            for (size_t i = 0; i < rows.size() && i < c.descriptions.size(); ++i)
                EXPECT_STREQ(rows[i]->description, c.descriptions[i]) << i;
        }
    }

    std::vector<DesignElement*> loose;
};
