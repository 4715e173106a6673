#pragma once

#include "Esquema.h"
#include "Tabela.h"

#include <QHash>
#include <QReadWriteLock>
#include <memory>
#include <vector>

// The one description of the database: every table declared once (see
// Tabela.h and Tabelas.h), and from it the DDL of both engines and the
// answers the database layer asks of a schema. Table and column lookups
// ignore letter case.
class Catalogo : public db::Esquema {
public:
    // The schema version a database created from this catalogue holds: the
    // chain's 501 and the project's twelve steps past it.
    static constexpr int32_t VersaoAtual = 514;

    Catalogo();
    ~Catalogo() override;
    Catalogo(const Catalogo&) = delete;
    Catalogo& operator=(const Catalogo&) = delete;

    // The system's catalogue: every group of Tabelas.h, concluded on first use.
    static Catalogo& padrao();

    // Declares a table; a name already declared, or a catalogue already
    // concluded, raises 5.
    Tabela& tabela(const QString& nome);
    // Checks the declarations and makes them answer; any fault raises 5 naming it.
    void concluir();

    // Column aliases of queries whose case a folding engine loses; a spelling
    // that differs from one already known only in case raises 5.
    void registrarNomes(const QStringList& nomes);

    const Tabela* achar(const QString& tabela) const;
    // Parents before children, otherwise in declaration order.
    const std::vector<const Tabela*>& ordemDeCriacao() const { return m_ordem; }
    // Every statement creating the schema, in creation order.
    QStringList ddl(db::Motor motor) const;
    // The reference rows of every table, parents' first.
    QStringList insercoesIniciais() const;

    // Makes this catalogue the schema the record sets consult.
    void tornarAtual() const;

    const db::ColunasDaTabela* colunas(const QString& tabela) const override;
    QStringList chavePrimaria(const QString& tabela) const override;
    QString nomeCanonico(const QString& nome) const override;

private:
    void verificarTabela(const Tabela& t) const;
    void verificarNomesDeIndice() const;
    void resolverEstrangeiras();
    void fecharChaves();
    void ordenar();
    void registrar(const QString& nome);

    std::vector<std::unique_ptr<Tabela>> m_tabelas;
    QHash<QString, Tabela*> m_porNome;  // by lower-case name
    std::vector<const Tabela*> m_ordem;
    bool m_concluido = false;

    QHash<QString, QString> m_canonicos;  // lower case -> canonical
    mutable QReadWriteLock m_travaNomes;
};
