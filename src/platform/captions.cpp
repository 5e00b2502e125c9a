/*
 * Writes a control's font as a style sheet, and applies a table of rows through that same
 * function, setting each row's font before its text.
 */
#include "platform/captions.h"

#include <QString>
#include <QWidget>

#include "platform/form_window.h"

namespace platform {

void setControlFont(Control& c, const char* face, int pixels, bool bold)
{
    // Replaces the control's whole style sheet, so any other declaration in it goes too.
    c.widget()->setStyleSheet(QStringLiteral("font-family: \"%1\"; font-size: %2px;%3")
                                  .arg(QString::fromUtf8(face))
                                  .arg(pixels)
                                  .arg(bold ? QStringLiteral(" font-weight: bold;") : QString()));
}

void setCaptions(FormWindow& form, std::span<const Caption> rows)
{
    for (const Caption& row : rows) {
        // The try stands inside the loop so that a throw ends only its own row; a font already set
        // stays.
        try {
            Control& c = form.control(row.control);
            setControlFont(c, row.face, row.size);
            if (row.text) c.setText(row.text);
        } catch (...) {
        }
    }
}

}  // namespace platform
