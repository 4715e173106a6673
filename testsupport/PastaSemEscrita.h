#pragma once

#include <QString>

namespace teste {

// A folder that refuses new entries while it lives: no write permission, and
// for root, who ignores permissions, the file system's immutable flag.
class PastaSemEscrita {
public:
    explicit PastaSemEscrita(const QString& pasta);
    ~PastaSemEscrita();
    PastaSemEscrita(const PastaSemEscrita&) = delete;
    PastaSemEscrita& operator=(const PastaSemEscrita&) = delete;

    // False where the file system takes the entry all the same; the test
    // skips then.
    bool recusaEscrita() const;

private:
    bool mudarImutavel(bool ligar);

    QString m_pasta;
    bool m_imutavel = false;
};

}  // namespace teste
