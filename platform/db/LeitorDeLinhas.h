#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <vector>

namespace db {

// A column of a result as the engine describes it: its name, the kind of
// value it holds and its text width (-1 when the engine does not say).
struct ColunaDoMotor {
    QString nome;
    QMetaType tipo;
    int largura = -1;
    bool operator==(const ColunaDoMotor&) const = default;
};

// The rows of a statement just run, as the record sets read them, whatever
// the engine.
class LeitorDeLinhas {
public:
    // The result's columns; on an engine that types a column by its values,
    // such a column takes the kind of the first row's value.
    virtual const std::vector<ColunaDoMotor>& colunas() = 0;
    // Moves to the next row (the first, at the first call); false at the end
    // and at a failure, which the statement then holds.
    virtual bool proxima() = 0;
    // Column i of the current row; Null as a null QVariant.
    virtual QVariant valor(int i) const = 0;

protected:
    ~LeitorDeLinhas() = default;
};

}  // namespace db
