// Designs built in the test and run through the real estimate: the rows of
// the schedules compared whole.
#pragma once
#include "estimator/estimate_fixture.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "base/app_globals.h"
#include "base/measure_format.h"
#include "estimator/assembly/estimate_text.h"
#include "estimator/records/estimator_units.h"
#include "support/element_words.h"
#include "support/temp_dir.h"

#include "estimator/assembly/estimate_run.h"
#include "estimator/records/schedules.h"
#include "estimator/records/setup_values.h"

// A copy of one schedule row. It owns its name, so it stays valid after the schedules are freed.
struct RowSeen {
    int16_t schedule;
    std::string name;
    float quantity;
    uint32_t itemCode;
};

// Quantities are floats and compare within 0.001; schedule, name and item code must match exactly.
inline bool operator==(const RowSeen& a, const RowSeen& b)
{
    return a.schedule == b.schedule && a.name == b.name && std::fabs(a.quantity - b.quantity) < 1e-3f &&
           a.itemCode == b.itemCode;
}

// GoogleTest prints rows with this when a comparison fails; otherwise it would show raw bytes.
inline std::ostream& operator<<(std::ostream& out, const RowSeen& r)
{
    return out << "{" << r.schedule << ", \"" << r.name << "\", " << r.quantity << ", " << r.itemCode << "}";
}

// Gives each test an empty schedule list and known board lengths, and undoes its changes to
// globals afterwards. Tests add elements, call BuildEstimate and read the result through Rows.
class FramingRowsTest : public EstimateTest {
protected:
    void SetUp() override
    {
        EstimateTest::SetUp();
        std::memcpy(savedLengths_, BoardPurchasingLengths, sizeof savedLengths_);
        // With all boards 96 in long, expected counts follow from the total length: 1680 in of
        // joists is 17.5 boards before rounding.
        for (float& length : BoardPurchasingLengths)
            length = 96.0f;
        LengthFormatSource = EstimateLengthFormatCodes;
        BuildScheduleList();
    }
    void TearDown() override
    {
        LengthFormatSource = nullptr;
        // Set only if NameMaterials ran. The old program folder goes back before the temporary one
        // is dropped, so the global does not name a folder that is gone.
        if (textures_) {
            SetProgramFolder(savedFolder_.c_str());
            textures_.reset();
        }
        ExcludeFloorCutouts = ExcludeDeckCutouts = 0;
        FreeSchedules();
        std::memcpy(BoardPurchasingLengths, savedLengths_, sizeof savedLengths_);
        EstimateTest::TearDown();
    }
    // A closed element of plan points (x, y) on the floor.
    DesignElement* Add(EstimateFloor* floor, int16_t kind, std::initializer_list<std::pair<float, float>> points)
    {
        DesignElement* e = NewDesignElement(kind, 1, 1, {}, {}, 1, 0, 0, nullptr, nullptr, nullptr, nullptr,
                                            floor, nullptr);
        for (const auto& p : points)
            AppendElementPoint(NewElementPoint(1, 0, 0, {}, {p.first, 0, p.second}, {}, {}, e), e);
        AddElementToFloor(e, floor);
        return e;
    }
    static void SetFraming(DesignElement* e, int word, float value) { SetFramingFloat(e, word, value); }
    // Every row of the listed schedules, schedule by schedule.
    static std::vector<RowSeen> Rows(std::initializer_list<int16_t> schedules)
    {
        std::vector<RowSeen> rows;
        for (int16_t code : schedules) {
            // A schedule that is not in the list contributes no rows instead of failing.
            const Schedule* s = FindSchedule(code);
            for (const EstimateRow* r = s ? s->firstRow : nullptr; r; r = r->next)
                rows.push_back({code, r->name, r->quantity, r->itemCode});
        }
        return rows;
    }
    EstimateFloor* First() { return Floor(kFirstFloor); }
    // Materials 850 to 853 named by their description files; others have none.
    void NameMaterials(std::initializer_list<const char*> names)
    {
        // Only the first call saves the folder; a later one would save the temporary path and lose
        // the real one.
        if (!textures_)
            savedFolder_ = ProgramFolder ? ProgramFolder : "";
        textures_ = std::make_unique<TempDir>();
        SetProgramFolder(textures_->path().c_str());
        // Files count from 1, so BRICK1 describes material 850.
        int i = 1;
        for (const char* name : names) {
            const std::string folder = textures_->path() + "/TEXTURES/BRICK";
            std::filesystem::create_directories(folder);
            // Binary mode keeps the \r\n as written. The stream is a temporary, so the file is
            // closed before the next name is handled.
            std::ofstream(folder + "/BRICK" + std::to_string(i++) + ".QTI", std::ios::binary)
                << "[Description]\r\nName=" << name << "\r\n";
        }
    }
    // Reads the document's settings at the time of the call, so switch units before building
    // expected names.
    std::string Length(float inches)
    {
        char text[128] = "";
        FormatEstimateLength(inches, text, document->settings);
        return text;
    }

private:
    // Also tells whether savedFolder_ holds a folder to restore.
    std::unique_ptr<TempDir> textures_;
    std::string savedFolder_;
    float savedLengths_[BoardKindCount];
};
