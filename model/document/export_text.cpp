// The text report: every reported line of the settings tree and then of the administration tree.
#include "model/document/operation_scope.h"
#include "model/document/sett_qr7.h"
#include "model/file/version_table.h"
#include "model/texts/device_text_convert.h"
#include "model/texts/device_texts.h"
#include "model/tree/par.h"
#include "model/tree/walk_state.h"

std::string sett_qr7::export_text()
{
    operation_scope scope(*this, operation_scope::query);
    if (scope.refused()) return {};
    std::string report;
    // The walk state hands the report to the tree items; the buffer passed to report_line is not
    // added to it here.
    current_walk.report_text = &report;
    current_walk.report_indent = 0;
    report += device_text(text_report_heading);
    report += written_version().version;
    report += "\r\n\r\n";
    std::string buffer;
    settings_tree_->report_line(buffer);
    report += "\r\n";
    admin_tree_->report_line(buffer);
    report += "\r\n";
    // The report is a local, so the shared walk state must drop its address before the function
    // returns.
    current_walk.report_text = nullptr;
    // Runs last, so that the heading and the lines of both trees are converted together.
    convert_device_text(report, convert_to_plain);
    return report;
}
