#include "tools/fuzz_actions/undo_shadow.h"

void undo_shadow::start(sett_qr7& d, const byte_list& bytes)
{
    past_.clear();
    future_.clear();
    current_ = start_ = bytes;
    ring_position_ = d.undo().ring_position;
    level_ = 0;
    saved_at_ = 0;
    overflowed_ = false;
    in_wizard_ = d.wizard != 0;
}

// The ring's counts against the steps kept here, and the modified mark against the saved level.
std::string undo_shadow::counts(sett_qr7& d) const
{
    if (d.undo().ring_position != ring_position_) return "the undo ring moved by itself";
    if (d.undo().undo_count != past_.size() || d.undo().redo_count != future_.size())
        return "the undo and redo counts are " + std::to_string(d.undo().undo_count) + " and " +
               std::to_string(d.undo().redo_count) + ", not " + std::to_string(past_.size()) + " and " +
               std::to_string(future_.size());
    const bool modified = !saved_at_ || *saved_at_ != level_;
    if (d.is_modified() != modified) return modified ? "a changed document says it is unmodified" : "an unchanged document says it is modified";
    return {};
}

std::string undo_shadow::after_call(sett_qr7& d, const byte_list& bytes)
{
    if (d.wizard || in_wizard_) {
        // The wizard's changes (its finish too) count but leave no undo step: undo goes back to where
        // the wizard left the settings.
        in_wizard_ = d.wizard != 0;
        if (bytes != current_) saved_at_.reset();
        current_ = start_ = bytes;
        return counts(d);
    }
    const auto steps = static_cast<std::uint8_t>(d.undo().ring_position - ring_position_);
    if (steps > 1) return "one call left " + std::to_string(steps) + " undo steps";
    if (steps == 0) return bytes == current_ ? counts(d) : "the settings changed without an undo step";
    if (bytes == current_) return "an undo step without a change of the settings";
    ring_position_ = d.undo().ring_position;
    past_.push_back(std::move(current_));
    if (past_.size() > undo_step_limit) {
        past_.pop_front();
        overflowed_ = true;
    }
    future_.clear();
    ++level_;
    if (saved_at_ && *saved_at_ >= level_) saved_at_.reset();   // the saved state was among the redo steps
    current_ = bytes;
    return counts(d);
}

std::string undo_shadow::after_undo(sett_qr7& d, const byte_list& bytes)
{
    if (past_.empty()) return "undo without a step to undo";
    --ring_position_;
    if (bytes != past_.back()) return "undo did not bring back the bytes of the step before";
    future_.push_back(std::move(current_));
    current_ = std::move(past_.back());
    past_.pop_back();
    --level_;
    return counts(d);
}

std::string undo_shadow::after_redo(sett_qr7& d, const byte_list& bytes)
{
    if (future_.empty()) return "redo without a step to redo";
    ++ring_position_;
    if (bytes != future_.back()) return "redo did not bring back the bytes of the step undone";
    past_.push_back(std::move(current_));
    current_ = std::move(future_.back());
    future_.pop_back();
    ++level_;
    return counts(d);
}
