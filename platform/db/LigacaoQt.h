#pragma once

#include <QSqlDatabase>
#include <QString>

namespace db {

// One named connection of Qt's registry, owned: letting it go closes the
// engine's handle and removes the name. Moving hands the handle on whole.
class LigacaoQt {
public:
    explicit LigacaoQt(const char* driver);
    ~LigacaoQt();
    LigacaoQt(LigacaoQt&& outra) noexcept;
    LigacaoQt& operator=(LigacaoQt&& outra) noexcept;
    LigacaoQt(const LigacaoQt&) = delete;
    LigacaoQt& operator=(const LigacaoQt&) = delete;

    QSqlDatabase& banco() { return m_banco; }
    const QSqlDatabase& banco() const { return m_banco; }

private:
    void fechar();

    QString m_nome;  // empty once moved from
    QSqlDatabase m_banco;
};

}  // namespace db
