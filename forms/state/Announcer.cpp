#include "forms/state/Announcer.h"

#include "platform/Notice.h"

void Announcer::speakFrom(QWidget *window)
{
    notice_ = new platform::Notice(window);
}

void Announcer::say(const QString &words)
{
    if (notice_)
        notice_->say(words);
}
