// The fields inside one metafile record, checked before GDI plays it: the
// player takes every count, offset, length and object index as it finds it,
// so each must lie inside the record's own bytes or the file's object table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

// An enhanced record of `bytes` bytes (type, length, fields) whose object
// indexes must lie in a table of `handles` slots. Record types not known here
// are refused, and so is a second header.
bool EnhancedRecordFits(const uint8_t* record, size_t bytes, uint32_t handles);

// The object table of a plain metafile as its records fill it: a creating
// record takes the lowest free slot, a delete frees one.
class PlainObjectTable {
public:
    explicit PlainObjectTable(uint32_t slots);
    bool Has(uint32_t slot) const { return slot < used_.size(); }
    bool Take();
    bool Free(uint32_t slot);

private:
    std::vector<uint8_t> used_;
    std::set<uint32_t> freed_;
    uint32_t fresh_ = 0;
};

// A plain record of `bytes` bytes (length in words, function, parameters),
// its object indexes against the table, which it changes as it would be played.
bool PlainRecordFits(const uint8_t* record, size_t bytes, PlainObjectTable* objects);
