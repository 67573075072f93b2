// The UI library gains its screens in later changes.
namespace vantro::ui {
int placeholderSymbol() { return 0; }
} // namespace vantro::ui
