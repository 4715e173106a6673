#pragma once

#include "Instrucao.h"

#include <QString>
#include <memory>
#include <unordered_map>

namespace db {

struct DescricaoDeColunas;

// The statements prepared on one engine handle, by text, each with what the
// record sets worked out of its columns. They belong to the handle and
// follow it into the SQLite reserve, so a bracket opened again prepares
// nothing it prepared before. Past the limit the least used of late go.
class InstrucoesGuardadas {
public:
    static constexpr size_t limite = 200;

    // The statement kept for the text, marked as used now; null when none.
    Instrucao* achar(const QString& sql);
    Instrucao& guardar(const QString& sql, std::unique_ptr<Instrucao> instrucao);
    bool contem(const QString& sql) const { return m_guardadas.count(sql) != 0; }
    size_t tamanho() const { return m_guardadas.size(); }
    void esquecer(const QString& sql) { m_guardadas.erase(sql); }
    void esquecerTodas() { m_guardadas.clear(); }

    std::shared_ptr<const DescricaoDeColunas> descricao(const QString& sql) const;
    // Kept only beside a kept statement.
    void guardarDescricao(const QString& sql, std::shared_ptr<const DescricaoDeColunas> descricao);

private:
    struct Guardada {
        std::unique_ptr<Instrucao> instrucao;
        std::shared_ptr<const DescricaoDeColunas> descricao;
        quint64 uso = 0;
    };

    void abrirEspaco();

    std::unordered_map<QString, Guardada> m_guardadas;
    quint64 m_usos = 0;
};

}  // namespace db
