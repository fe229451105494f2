#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QUrl>

namespace zel {

namespace {

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case MessageStyle::Critical: return QMessageBox::Critical;
    case MessageStyle::Question: return QMessageBox::Question;
    case MessageStyle::Exclamation: return QMessageBox::Warning;
    case MessageStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsOf(int style) {
    switch (style & 0x0F) {
    case MessageStyle::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageStyle::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageStyle::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

int answerOf(int button) {
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;  // the window was closed
    }
}

}  // namespace

int QtPlatform::messageBox(const std::string& text, int style, const std::string& title) {
    QMessageBox box(iconOf(style), QString::fromStdString(title), QString::fromStdString(text),
                    buttonsOf(style), QApplication::activeWindow());
    if (busy_)
        QApplication::restoreOverrideCursor();
    int answer = answerOf(box.exec());
    if (busy_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    return answer;
}

void QtPlatform::beep() { QApplication::beep(); }

void QtPlatform::processEvents() { QApplication::processEvents(); }

void QtPlatform::setProgress(int percent) {
    if (!progressBar_)
        return;
    progressBar_->setVisible(percent >= 0);
    if (percent >= 0)
        progressBar_->setValue(std::min(percent, 100));
}

void QtPlatform::setCaption(const std::string& text) {
    if (captionLabel_)
        captionLabel_->setText(QString::fromStdString(text));
}

void QtPlatform::setBusyPointer(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

QUrl adresseDocument(const std::string& path) {
    const QString text = QString::fromStdString(path);
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        if (!text.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            continue;
        const QUrl url(text, QUrl::StrictMode);
        return url.isValid() ? url : QUrl();
    }
    const QFileInfo file(text);
    if (text.isEmpty() || !file.exists() || !file.isFile())
        return {};
    return QUrl::fromLocalFile(file.absoluteFilePath());
}

bool QtPlatform::openDocument(const std::string& path) {
    const QUrl url = adresseDocument(path);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

void QtPlatform::attachProgress(QProgressBar* bar, QLabel* caption) {
    progressBar_ = bar;
    captionLabel_ = caption;
}

}  // namespace zel
