#pragma once
// TableRecord: one row of a configuration table. Every record class starts
// with its members at their defaults; the parser fills the ones whose cells
// say otherwise.

class TableRecord {
public:
    virtual ~TableRecord() = default;
    // The int key that tables index the record by.
    virtual int Key() const = 0;
};
