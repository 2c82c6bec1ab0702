#pragma once
// The fields of one comma-separated line: up to 11 fields, indexed 0 to 10. Callers create one
// object and reuse it line after line.

#include <QString>
#include <array>
#include <cstdint>

class ExtractTabFromString {
public:
    static constexpr int kNombreChamps = 11;

    // All fields empty.
    ExtractTabFromString() = default;
    // The fields of a line at once (Extraire).
    explicit ExtractTabFromString(const QString& ligne) { Extraire(ligne); }

    // Fills the fields from a line and returns the index of the last field filled (0 for a line
    // without a comma). Outer double quotes of the line go, and so do those of the last field;
    // a last field without quotes loses a comment that starts with "'". Fields beyond the
    // eleventh stay in the last one, commas included.
    int16_t Extraire(const QString& ligne);

    // Sets field i (0 to 10; any other index is ignored).
    void SetTabFromString(int i, const QString& texte);
    // Field i, or an empty text for an index outside 0 to 10.
    QString GetTabFromString(int i) const;

private:
    std::array<QString, kNombreChamps> m_champs;
};
