#pragma once

#include "forms/mascot/Unit5.h"

#include <QEvent>
#include <QObject>

#include <vector>

// Which message panels the speech window showed, each time it showed. Needs
// the speech window for its whole life: create it after the Forms and destroy
// it before them.
class SpeechRecorder : public QObject {
public:
    SpeechRecorder() { formQumboSpk->installEventFilter(this); }
    ~SpeechRecorder() override { formQumboSpk->removeEventFilter(this); }
    std::vector<int> panels; // 1..11

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            for (int i = 0; i < static_cast<int>(formQumboSpk->Panels.size()); ++i)
                if (formQumboSpk->Panels[i]->isVisibleTo(formQumboSpk))
                    panels.push_back(i + 1);
        return false;
    }
};
