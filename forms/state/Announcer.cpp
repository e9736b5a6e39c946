/*
 * Passes words to a notice that speakFrom must first create.
 */
#include "forms/state/Announcer.h"

#include "widgets/Notice.h"

void Announcer::speakFrom(QWidget *window)
{
    notice_ = new widgets::Notice(window);
}

void Announcer::say(const QString &words)
{
    if (notice_)
        notice_->say(words);
}
