#pragma once
// The time service: day numbers of the Gregorian calendar for a date record, and the
// summer-time look-up (the offset of legal time from universal time for a country or region,
// a place and a moment) over the files Ete11.idx and Ete11.dat (FormatEte.h).
//
// One object serves the whole program (TempsEte()). It keeps the result of its last look-up,
// which callers read through the getters right after GetHeureEte or GetDut.

#include "atlas/TypDate.h"

#include <QString>
#include <cstdint>

// Folder of the summer-time files (set by ZvTemps::InitEte).
inline QString DossierEte;

class ZvTemps {
public:
    // Result kinds of GetMsgId and GetDut.
    enum Genre : int32_t {
        kTrouve = 0,          // found in the table, or given by a historic rule
        kHeureLocale = 2,     // local mean time: before the table, or no offset applies
        kApresTable = 3,      // after the last change read
        kSansHeureLegale = 4, // the table says: no legal time at that moment
        kPaysAbsent = 5       // not in the index (GetDut only)
    };

    // Day number of 0h UT of a Gregorian date (days from J2000.0); day and month unchecked.
    double JD0(int16_t jj1, int16_t mm1, int16_t aa1) const;
    // Fills every field of the record from a day number (Gregorian throughout).
    void ZVNewGetDat(TypDate& Dat, double JdAr) const;

    // Locates the summer-time files and sets DossierEte.
    void InitEte();

    float GetSummerTime() const { return SummerTime; }
    int32_t GetResIdMsgBox() const { return ResIdMsgBox; }
    int32_t GetMsgId() const { return MsgId; }
    int32_t GetIndexNotes() const { return IndexNotes; }
    int32_t GetDateOk() const;

    // Offset of legal time from UT in hours (east positive) for a country text number, a town,
    // a local day number and a place (degrees, north and east positive). jj and mm are the
    // day and the month of the moment (read by the rules of 1940 only); AA is not read.
    float GetHeureEte(int32_t NumPays9000, const QString& NomVille, double JulX, double LatiX,
                      double LongiX, int16_t jj, int16_t mm, int16_t AA);
    // Walk through the changes of a country (its text number - 9000, as a text). Dutx takes the
    // offset found and is left unchanged when nothing applies. Returns a kind.
    int32_t GetDut(const QString& NomPays, double JulX, float& Dutx);

    // The range of the last index look-up (0 when not found).
    int32_t premierEnreg() const { return PremierEnreg; }
    int32_t finEnreg() const { return FinEnreg; }

private:
    bool EstZoneOccupee(double LatiX, double LongiX);
    void ChercherPaysIndex(const QString& NomPays);
    bool EstFinIndex() const;
    int32_t NumeroPaysIndex() const;
    QString NomPaysIndex() const;

    float BaseCle = 0.0f;
    int32_t PremierEnreg = 0;
    int32_t FinEnreg = 0;
    int32_t IndexNotes = 0;
    double DateOk = 0.0;
    float SummerTime = 0.0f;
    int32_t ResIdMsgBox = 0;
    int32_t MsgId = 0;

    // The index record read last.
    int16_t m_numeroIndex = 0;
    uint8_t m_baseIndex = 0;
    uint8_t m_departIndex = 0;
};

// The one time service of the program, created on first use.
ZvTemps& TempsEte();
