#pragma once

#include "ColunasDaTabela.h"
#include "Coluna.h"

#include <QList>
#include <QStringList>

class Catalogo;

// One table of the catalogue as declared once, chaining its parts:
//   c.tabela("ZAV")
//       .coluna("Cd_PessoaUsuaria", Long, NaoNulo)
//       .coluna("Cd_ZAV", Long, NaoNulo)
//       .coluna("Nm_ZAV", VarChar(40))
//       .chave({"Cd_PessoaUsuaria", "Cd_ZAV"})
//       .indiceUnico("ZAV_01", {"Cd_PessoaUsuaria", "Nm_ZAV"})
//       .estrangeira("FK_ZAV_EmpresaUsuaria", {"Cd_PessoaUsuaria"}, "EmpresaUsuaria")
//       .linhasIniciais({"Cd_PessoaUsuaria", "Cd_ZAV", "Nm_ZAV"}, {{1, 1, "CAIXA 1"}});
// Key columns are NOT NULL whatever their declaration says. A foreign key
// without parent columns references the parent's primary key.
class Tabela {
public:
    struct Indice {
        QString nome;
        QStringList colunas;
        bool unico = false;
    };
    struct Estrangeira {
        QString nome;
        QStringList colunas;
        QString tabelaPai;
        QStringList colunasPai;
    };

    explicit Tabela(QString nome) : m_nome(std::move(nome)) {}

    Tabela& coluna(const QString& nome, TipoColuna tipo, Nulidade nulidade = Nulidade::Anulavel,
                   const QString& padrao = {});
    Tabela& chave(const QStringList& colunas);
    // Columns already declared (as by the record's properties) made NOT NULL.
    Tabela& naoNulas(const QStringList& colunas);
    Tabela& indice(const QString& nome, const QStringList& colunas);
    Tabela& indiceUnico(const QString& nome, const QStringList& colunas);
    Tabela& estrangeira(const QString& nome, const QStringList& colunas, const QString& tabelaPai,
                        const QStringList& colunasPai = {});
    // The reference rows every new database starts with, each value in the
    // order of `colunas`.
    Tabela& linhasIniciais(const QStringList& colunas, const QList<QList<Variant>>& linhas);
    // The columns that tell whether a reference row is already stored, when
    // not the key's (a code unique beyond its key).
    Tabela& linhaIdentificadaPor(const QStringList& colunas);
    // The share of each page PostgreSQL fills when it writes the table's
    // rows (its fillfactor, 10 to 100): the rest is left to the rows'
    // updates, whose new versions then stay on their page. SQLite keeps no
    // such setting; a table without one takes the engine's own.
    Tabela& fatorDePreenchimento(int percentual);
    // The columns, indexes and foreign keys an earlier build of the system
    // or the chain of steps stored under these names and this one does
    // not: the catalogue's adjustment drops them (a foreign key on the
    // columns and parent of a declared one stands for it), where it leaves
    // every other name the declaration lacks (an administrator's) as it is.
    Tabela& retirados(const QStringList& nomes);

    const QString& nome() const { return m_nome; }
    const QList<Coluna>& colunas() const { return m_colunas; }
    const Coluna* achar(const QString& coluna) const;  // case-insensitive
    const QStringList& chavePrimaria() const { return m_chave; }
    const QList<Indice>& indices() const { return m_indices; }
    const QList<Estrangeira>& estrangeiras() const { return m_estrangeiras; }
    // 0 where none is declared.
    int fatorDePreenchimento() const { return m_fatorDePreenchimento; }
    const QStringList& retirados() const { return m_retirados; }
    // The columns as the database layer sees them (filled when the catalogue concludes).
    const db::ColunasDaTabela& info() const { return m_info; }

    // CREATE TABLE, with its keys inside, then one CREATE INDEX per index.
    QStringList ddl(db::Motor motor) const;
    // The CREATE INDEX of one of its indexes; `seAusente` makes it pass over
    // an index of that name already there.
    QString criacaoDoIndice(const Indice& indice, bool seAusente = false) const;
    // One INSERT per reference row, in declaration order.
    QStringList insercoesIniciais() const;
    // The same, each writing its row only where no stored row holds its key
    // (its values in the key's columns, or in those that identify it), so
    // stored rows stay as they are, and only where the parents its foreign
    // keys name are stored, so a database without them is left as it was.
    QStringList insercoesDasLinhasAusentes() const;

private:
    friend class Catalogo;
    QString criacao(db::Motor motor) const;
    // The queries that find the parents a reference row of these literal
    // values names through its foreign keys (the catalogue has filled every
    // parent's columns by then).
    QStringList paisDaLinha(const QStringList& valores) const;

    QString m_nome;
    QList<Coluna> m_colunas;
    QStringList m_chave;
    QList<Indice> m_indices;
    QList<Estrangeira> m_estrangeiras;
    QStringList m_colunasIniciais;
    QList<QList<Variant>> m_linhasIniciais;
    QStringList m_identificamAsLinhas;
    int m_fatorDePreenchimento = 0;
    QStringList m_retirados;
    db::ColunasDaTabela m_info;
};
