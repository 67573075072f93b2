// Everything the loan calculator keeps in the preference store, in one place. Field texts are stored as
// shown (currency symbol and grouping included). Without a store (a null pointer) reads give the
// registered defaults and writes go nowhere.
#pragma once

#include "Common/Calendar/CalendarDay.hpp"

#include <cstdint>
#include <string>

namespace vantro {

class PreferenceStore;

inline constexpr const char* kLoanCalculatorAmount = "LoanCalculatorAmount";
inline constexpr const char* kLoanCalculatorTermYear = "LoanCalculatorTermYear";
inline constexpr const char* kLoanCalculatorTermMonth = "LoanCalculatorTermMonth";
inline constexpr const char* kLoanCalculatorAnnualInterest = "LoanCalculatorAnnualInterest";
inline constexpr const char* kLoanCalculatorStartDate = "LoanCalculatorStartDate";
inline constexpr const char* kLoanCalculatorAmount1 = "LoanCalculatorAmount1";
inline constexpr const char* kLoanCalculatorTermMonth1 = "LoanCalculatorTermMonth1";
inline constexpr const char* kLoanCalculatorAnnualInterest1 = "LoanCalculatorAnnualInterest1";
inline constexpr const char* kLoanCalculatorAmount2 = "LoanCalculatorAmount2";
inline constexpr const char* kLoanCalculatorTermMonth2 = "LoanCalculatorTermMonth2";
inline constexpr const char* kLoanCalculatorAnnualInterest2 = "LoanCalculatorAnnualInterest2";
inline constexpr const char* kLCDefaultsLastCurrencySymbol = "kLCDefaultsLastCurrencySymbol";
inline constexpr const char* kLoanCalculatorFileTypeCSV = "LoanCalculatorFileTypeCSV";
inline constexpr const char* kLoanCalculatorShowHelpOnIdle = "LoanCalculatorShowHelpOnIdle";
inline constexpr const char* kLCDefaultsLastView = "kLCDefaultsLastView";
inline constexpr const char* kLCDefaultsEmailAddress = "kLCDefaultsEmailAddress";
// The locale the field texts were shown in ("en_CA"), so that they are read in its style after a change of
// region that keeps the currency symbol.
inline constexpr const char* kLCDefaultsLastLocale = "kLCDefaultsLastLocale";

// The texts of the amortization page's inputs and its start date.
struct LoanAmortizationValues {
    std::string amount, termYear, termMonth, annualInterest;
    Instant startDate;
};

// The texts of the comparison page's inputs.
struct LoanComparisonValues {
    std::string amount1, termMonth1, annualInterest1;
    std::string amount2, termMonth2, annualInterest2;
};

class LoanCalculatorPreferences {
public:
    explicit LoanCalculatorPreferences(PreferenceStore* store) : m_store(store) {}

    // registerDefaultsForLC: every key's default ("0" texts, the start date `now`, "$", "NO", "YES", 0,
    // ""), then a save of the store.
    void registerDefaultsForLC(Instant now);

    LoanAmortizationValues amortization() const;
    LoanComparisonValues comparison() const;
    std::string lastCurrencySymbol() const;
    // The locale the stored texts were shown in; empty when not known (texts stored before it was kept).
    std::string lastLocale() const;
    // Each puts its page's texts, the currency symbol and the locale they were shown with in the store;
    // `save` writes the store.
    void writeAmortization(const LoanAmortizationValues& values, const std::string& currencySymbol);
    void writeComparison(const LoanComparisonValues& values, const std::string& currencySymbol);
    void save();

    bool fileTypeCSV() const;
    void setFileTypeCSV(bool csv);
    bool showHelpOnIdle() const;
    void setShowHelpOnIdle(bool show);
    std::int64_t lastView() const;
    void setLastView(std::int64_t view);
    std::string emailAddress() const;
    void setEmailAddress(const std::string& address);
    bool useShakeToAllClear() const;

private:
    std::string text(const char* key) const;
    PreferenceStore* m_store;
    Instant m_registeredStart{};
};

} // namespace vantro
