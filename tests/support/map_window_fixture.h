#pragma once
// Helpers of the map window tests: dialogs that answer from a script, and
// scenery folders made on the fly.
#include "support/bmp_writer.h"
#include "tile/tile_file.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <optional>
#include <vector>

// Answers file dialogs, the save question and other questions from
// queues; an empty queue answers "cancelled" (for other questions: the
// last button). Records what was asked.
class FakeDialogs : public Dialogs {
public:
    std::deque<std::optional<QString>> files;
    std::deque<Answer> answers;
    std::deque<QString> choices;  // the caption of the button to press
    std::vector<FileDialogSpec> file_specs;
    std::vector<QString> questions;  // "title|text", and "|detail" when there is one
    std::vector<Question> asked;

    std::optional<QString> choose_file(QWidget*, const FileDialogSpec& spec) override {
        file_specs.push_back(spec);
        if (files.empty()) return std::nullopt;
        std::optional<QString> f;
        f.swap(files.front());
        files.pop_front();
        return f;
    }
    Answer ask_save(QWidget*, const QString& title, const QString& text, const QString& detail) override {
        questions.push_back(title + QLatin1Char('|') + text +
                            (detail.isEmpty() ? QString() : QLatin1Char('|') + detail));
        if (answers.empty()) return Answer::Cancel;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    int ask(QWidget*, const Question& q) override {
        asked.push_back(q);
        const int last = static_cast<int>(q.buttons.size()) - 1;
        if (choices.empty()) return last;
        const int i = static_cast<int>(q.buttons.indexOf(choices.front()));
        choices.pop_front();
        return i < 0 ? last : i;
    }
};

// A square 8-bit map of `side` pixels whose pixel (c, r) is `value(c, r)`.
template <typename F>
inline QByteArray square_map(int side, F value) {
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    spec.pixels.resize(side * side);
    for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) spec.pixels[r * side + c] = static_cast<char>(value(c, r));
    return make_bmp(spec);
}

inline bool write_bytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray read_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// A tile file with one sphere of size `s` in the middle of the tile.
inline bool write_tile(const QString& path, float s = 0.2f) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    TileDefinition def;
    def.object_count = 1;
    def.row(1).name = "Sphere";
    def.row(1).x_pos = 0.5f;
    def.row(1).y_pos = 0.5f;
    def.row(1).s = s;
    return write_tile_file(path, def, nullptr);
}
