#include "db/TField.h"

#include <cmath>

#include "common/NumberText.h"
#include "common/Utf8.h"
#include "db/TTable.h"

namespace duvo {

namespace {

X roundToDecimals(X value, int decimals) {
    if (!std::isfinite(value)) {
        throw EConvertError("'" + FloatToStr(value) + "' is not a valid floating point value");
    }
    if (decimals >= 0) {
        X factor = 1;
        for (int i = 0; i < decimals; ++i) {
            factor *= 10;
        }
        // Beyond 18 digits the value has no digits below its decimal places
        // that a double could keep.
        X scaled = value * factor;
        if (std::fabs(scaled) < 1e18L) {
            value = std::round(scaled) / factor;
        }
    }
    double stored = static_cast<double>(value);
    if (!std::isfinite(stored)) {
        throw EConvertError("'" + FloatToStr(value) + "' is not a valid floating point value");
    }
    return static_cast<X>(stored);
}

}  // namespace

TField::TField(TTable& table, FieldDef def, int index) : table_(table), def_(std::move(def)), index_(index) {}

FieldValue TField::Value() const {
    return table_.currentValue(index_);
}

bool TField::IsNull() const {
    return isNull(table_.currentValue(index_));
}

std::string TField::AsString() const {
    return fieldValueText(table_.currentValue(index_));
}

X TField::AsFloat() const {
    const FieldValue& value = table_.currentValue(index_);
    if (const auto* number = std::get_if<X>(&value)) {
        return *number;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return StrToFloat(*text);
    }
    return 0;
}

void TField::setAsString(const std::string& text) {
    table_.setFieldValue(index_, convert(text), this);
}

void TField::setAsFloat(X value) {
    table_.setFieldValue(index_, convert(value), this);
}

void TField::Clear() {
    table_.setFieldValue(index_, std::monostate{}, this);
}

FieldValue TField::convert(const FieldValue& value) const {
    if (def_.type == ftString) {
        std::string text = validUtf8(fieldValueText(value));
        if (text.empty()) {
            return std::monostate{};
        }
        return def_.size > 0 ? text.substr(0, utf8Offset(text, def_.size)) : text;
    }
    if (const auto* number = std::get_if<X>(&value)) {
        return roundToDecimals(*number, def_.size);
    }
    if (const auto* text = std::get_if<std::string>(&value); text && !text->empty()) {
        return roundToDecimals(StrToFloat(*text), def_.size);
    }
    return std::monostate{};
}

}  // namespace duvo
