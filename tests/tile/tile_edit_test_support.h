#pragma once
// Shared pieces of the tile editor tests: tile files in a temporary folder
// and dialogs that answer from a script.
#include "tile/tile_definition.h"
#include "tile/tile_file.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <optional>
#include <vector>

namespace tile_edit_test {

inline TileObject object(const char* name, float x, float y, float z = 0, float s = 0, float sx = 0, float sy = 0,
                         float sz = 0) {
    return TileObject{QByteArray(name), x, y, z, s, sx, sy, sz};
}

// Same object count and the same objects (rows beyond the count are not
// part of a definition's content).
inline bool same_objects(const TileDefinition& a, const TileDefinition& b) {
    if (a.object_count != b.object_count) return false;
    for (int i = 1; i <= a.object_count; ++i)
        if (!(a.row(i) == b.row(i))) return false;
    return true;
}

inline TileDefinition definition(std::initializer_list<TileObject> objects) {
    TileDefinition def;
    for (const TileObject& o : objects) def.rows[static_cast<std::size_t>(def.object_count++)] = o;
    return def;
}

// Objects named O1, O2, ... at x = row / 10.
inline TileDefinition numbered(int count) {
    TileDefinition def;
    def.object_count = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count; ++i)
        def.row(i) = object(QByteArray("O" + QByteArray::number(i)).constData(), float(i) / 10, 0.5f);
    return def;
}

// Writes `def` as a .def file into `dir` and returns its path.
inline QString write_def(const QTemporaryDir& dir, const QString& name, const TileDefinition& def) {
    const QString path = QDir(dir.path()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tile_file_bytes(def));
    return path;
}

inline QByteArray file_bytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Answers file dialogs and close questions from queues, and records them.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<std::optional<QString>> files;
    std::deque<Answer> answers;
    std::vector<FileDialogSpec> file_specs;
    std::vector<QString> questions;  // title + "|" + text
    std::deque<int> choices;         // answers of ask(): the button's index
    std::vector<Question> asked;

    std::optional<QString> choose_file(QWidget*, const FileDialogSpec& spec) override {
        file_specs.push_back(spec);
        if (files.empty()) {
            ADD_FAILURE() << "unexpected file dialog";
            return std::nullopt;
        }
        std::optional<QString> f;
        f.swap(files.front());
        files.pop_front();
        return f;
    }
    Answer ask_save(QWidget*, const QString& title, const QString& text, const QString&) override {
        questions.push_back(title + "|" + text);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question";
            return Answer::Cancel;
        }
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    int ask(QWidget*, const Question& q) override {
        asked.push_back(q);
        if (choices.empty()) {
            ADD_FAILURE() << "unexpected question " << q.text.toStdString();
            return static_cast<int>(q.buttons.size()) - 1;
        }
        const int chosen = choices.front();
        choices.pop_front();
        return chosen;
    }
    void ask_list(QWidget*, const ListQuestion& q, const ListAction&) override {
        ADD_FAILURE() << "unexpected list " << q.text.toStdString();
    }
};

}  // namespace tile_edit_test
