// The catalogues in translations/ are complete: every text lupdate put in
// them has a finished translation (every plural form of it), which keeps
// the placeholders of its source, so that lrelease leaves nothing out and
// no message loses the file name or count it is filled with.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Message {
    QString context;
    QString source;
    bool numerus = false;
    bool finished = true;
    QStringList forms;  // one, or the plural forms
};

std::vector<Message> read_catalogue(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    std::vector<Message> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            messages.push_back(m);
        } else if (xml.name() == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.empty()) {
            Message& m = messages.back();
            m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            if (!m.numerus) m.forms << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform") && !messages.empty()) {
            messages.back().forms << xml.readElementText();
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

// "%1", "%2"…: what fills the text in. A plural form may leave out the count
// itself ("A recovery file was not offered").
QSet<QString> placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%L?\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text)) found.insert(m.captured());
    return found;
}

TEST(Catalogues, EveryTextHasAFinishedTranslationWithItsPlaceholders) {
    const QDir folder(QStringLiteral(GROUNDLOOM_SOURCE_DIR "/translations"));
    const QStringList files = folder.entryList({QStringLiteral("groundloom_*.ts")}, QDir::Files);
    ASSERT_GE(files.size(), 2) << folder.path().toStdString();  // the English plural forms and German
    for (const QString& name : files) {
        QString error;
        const std::vector<Message> messages = read_catalogue(folder.filePath(name), &error);
        ASSERT_TRUE(error.isEmpty()) << name.toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(messages.empty()) << name.toStdString();
        for (const Message& m : messages) {
            const std::string where =
                (name + QLatin1Char(' ') + m.context + QStringLiteral(": ") + m.source).toStdString();
            EXPECT_TRUE(m.finished) << where;
            EXPECT_FALSE(m.forms.isEmpty()) << where;
            for (const QString& form : m.forms) {
                EXPECT_FALSE(form.isEmpty()) << where;
                EXPECT_EQ(placeholders(form), placeholders(m.source)) << where << "\n  -> " << form.toStdString();
            }
        }
    }
}

}  // namespace
