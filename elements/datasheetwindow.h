#pragma once

#include "form.h"

namespace elements {

// The element data sheet `Ele`: shows the current element and copies its data to the clipboard.
class DataSheetWindow : public ui::Form
{
    Q_OBJECT
public:
    DataSheetWindow();

    // The text the copy button puts on the clipboard, built from the current element and the description box.
    QString copyText() const;

protected:
    void load() override;

private:
    void cmd_druck_Click();
};

} // namespace elements
