#pragma once
// One field of a table: reads and writes its value in the table's current row.

#include <string>

#include "common/Precision.h"
#include "db/FieldDef.h"
#include "db/FieldValue.h"

namespace duvo {

class TTable;

class TField {
public:
    TField(TTable& table, FieldDef def, int index);
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    const std::string& FieldName() const { return def_.name; }
    TFieldType DataType() const { return def_.type; }
    // A text field: the most characters it holds (0: no limit).
    // A number field: its decimal places (-1: not rounded).
    int Size() const { return def_.size; }
    int Index() const { return index_; }
    TTable* DataSet() const { return &table_; }

    FieldValue Value() const;
    bool IsNull() const;
    // The text a person sees: a number in the program's general format
    // ("0,460" shows "0,46"), nothing for NULL.
    std::string AsString() const;
    // A number field's value, 0 for NULL; a text field's text read as a number.
    // A text that is not a number fails (EConvertError).
    X AsFloat() const;

    // Writes need the table in edit or insert mode.
    void setAsString(const std::string& text);
    void setAsFloat(X value);
    void Clear();

    // The value as this field stores it: a text as a table reads it back (an
    // invalid sequence or a NUL as "?") cut to Size characters, a number
    // rounded to its decimal places at double precision, an empty text as
    // NULL. A text that is not a number fails for a number field
    // (EConvertError) and so does a number that is not finite.
    FieldValue convert(const FieldValue& value) const;

private:
    TTable& table_;
    FieldDef def_;
    int index_;
};

}  // namespace duvo
