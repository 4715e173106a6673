#pragma once

#include "ErrosQuintor.h"
#include "ObjetoDAL.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Variant;
namespace db {
class Recordset;
}

// The standard members of a table's data-access class, written once. A
// table's class (through DAL<VO>) declares its table, its key variants and
// its generated-key fields, and writes only its own queries; a member whose
// table departs from the family is overridden.
//
// The members work on the connection the caller opened (the owner rule of
// VOSistema) and open no bracket of their own. Each runs under the family's
// error handler: a failure is captured, FecharConexao is called with
// "<Classe>.<Membro>" (closing nothing the member did not open) and the error
// is raised again with " -> <Classe>.<Membro>" appended; the member's own
// refusals carry " -> <Classe>.<Membro>, " first.
class DialetoSql;
class VOEmpresaUsuaria;

class DALBase : public ObjetoDAL {
public:
    // The members a key variant serves (Existe uses Consultar's).
    enum Uso : unsigned { UsoConsultar = 1, UsoAlterar = 2, UsoExcluir = 4, UsoTodos = 7 };
    // A key variant: the columns that find a row, tried in declaration order;
    // the first whose columns the record all holds (a number other than 0, a
    // text other than "", a date other than the empty date) is used.
    // A variant may find its row by more columns than it requires: those in
    // `exigidas` (all when unset; none when empty) must be filled, the others
    // go into the statement as the record holds them.
    struct Chave {
        QStringList colunas;
        unsigned usos = UsoTodos;
        // The members (Uso) that read the key's row through Consultar before
        // they go on, so a missing row fails them as it fails Consultar.
        unsigned lidaAntes = 0;
        // Columns of the key that count only when above 0.
        QStringList positivas = {};
        std::optional<QStringList> exigidas = {};
    };

    ~DALBase() override;
    DALBase(const DALBase&) = delete;
    DALBase& operator=(const DALBase&) = delete;

    VOSistema& ObVOSistema() const override;
    // Must be set before any table operation; not owned (the system record
    // outlives every object of the process).
    // Virtual: a table whose rows carry another table's reaches it with the
    // same record.
    virtual void setObVOSistema(VOSistema* sistema) { m_sistema = sistema; }
    ObjetoValor& ObVO() const override;

    // Deletes the rows of the record's key; without a key the record is reset
    // and 0x80040201 raised.
    virtual void Excluir();
    // Reads the row of the record's key into the record and returns it.
    // Without a key, or without a row, the record is reset first when the
    // flag is set, and 0x80040201 or 0x80040202 raised.
    virtual ObjetoValor& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // Whether a row of the record's key exists (false without a key); the
    // record is not touched.
    virtual bool Existe();
    // Writes the record into its existing row, keeping the row's generated
    // keys. Without a key or a row the record is reset first unless
    // Ic_Salvando (a save goes on to Incluir with the record intact).
    virtual void Alterar(bool Ic_Salvando = false);
    // Inserts the record as a new row (its generated keys already assigned).
    virtual void Incluir();
    // Every column of the row of the record's key as stored, in the row's
    // order, or only those named (letter case aside) when names are given;
    // inside a transaction the row stays locked until it ends. None without
    // a key or a row; the record is not touched. A record stored in more
    // than one row adds its other rows' columns.
    virtual std::vector<Variant> ColunasGravadas(const QStringList& somente = {});

    bool temCampoSequencial() const override { return !m_camposSequenciais.isEmpty(); }
    QStringList nomeCamposSequencial() const override { return m_camposSequenciais; }

protected:
    DALBase(const char* classe, QString tabela, std::vector<Chave> chaves, QStringList camposSequenciais,
            std::shared_ptr<ObjetoValor> vo);

    const char* classe() const { return m_classe; }
    const QString& tabela() const { return m_tabela; }
    void trocarObVO(std::shared_ptr<ObjetoValor> vo) { m_vo = std::move(vo); }
    const std::shared_ptr<ObjetoValor>& registro() const { return m_vo; }

    // The description of the missing row in Consultar: "Registro nao
    // encontrado(<Tabela>)" unless the table's class says otherwise.
    virtual QString descricaoSemRegistroAoConsultar() const;
    // A refusal of the record's own that Consultar passes over, leaving that
    // property as it was (0: none).
    virtual int32_t recusaDoRegistroIgnoradaAoLer() const { return 0; }
    // What Incluir opens to add its row: the table by name unless the
    // table's class names a query of its own.
    virtual QString origemDaInclusao() const { return m_tabela; }
    // The row of a key for Consultar, Existe and Alterar: abrirPelaChave of
    // the table, unlocked unless the table's class locks it.
    virtual db::Recordset abrirDaChave(const QStringList& chave) const;
    // The row Consultar reads: the row of the key unless the table's class
    // looks its row up another way.
    virtual db::Recordset abrirDaConsulta(const QStringList& chave) const;
    // The text of the key's row with the record's values written in: sqlSelect of the table.
    QString sqlDaChave(const QStringList& chave) const;
    // The rows of `tabela` whose key columns hold the record's values. Whole
    // numbers and texts go to the markers of a statement the connection
    // prepares once per table and key, as a key typed a digit at a time is
    // read again and again; other values are written in as sqlSelect writes
    // them.
    // `fim` ends the statement (a row lock). Every read of a row by its key
    // comes here, ColunasGravadas's too: a table whose key finds its row
    // otherwise writes it once, in its own class.
    virtual db::Recordset abrirPelaChave(const QString& tabela, const QStringList& chave,
                                         const QString& fim = {}) const;
    // The row lock that ends a read inside a transaction; none outside one.
    QString travaNaTransacao() const;
    // The stored columns of `tabela`'s row of the key, as ColunasGravadas
    // reads them.
    std::vector<Variant> colunasDaLinha(const QString& tabela, const QStringList& chave, const QStringList& somente);
    // Incluir's last word on the new row before it is written.
    virtual void completarLinhaNova(db::Recordset&) {}
    // Alterar's last word on the row before it is written, and its step
    // after the row is written.
    virtual void completarLinha(db::Recordset&) {}
    virtual void depoisDeAlterar() {}
    // Incluir's and Excluir's step after their statement.
    virtual void depoisDeIncluir() {}
    virtual void depoisDeExcluir() {}
    // What Excluir, Alterar and Incluir do before their statement.
    virtual void antesDeEscrever() {}
    // Whether an update writes that column of the record; every one unless
    // the table's class keeps to what its caller changed.
    virtual bool gravarNaAlteracao(const QString&) const { return true; }

    // Consultar in a bracket of its own on the shared connection, labelled
    // "<Classe>.Consultar"; a failure closes it through the handler.
    ObjetoValor& consultarNoProprioColchete(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);

    // Existe of a table that refuses a missing key with 0x80040201; the record
    // is never touched.
    bool existeComChave();

    // A look-up of the table's own: the last row of `sql` into the record;
    // none raises 0x80040202 as Consultar does (the record reset first when
    // the flag is set).
    ObjetoValor& consultarUltimaLinha(const char* membro, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro,
                                      const QString& sql);

    // The columns of the first key variant serving `uso` that the record
    // fills; nullptr when none does.
    const QStringList* chaveInformada(Uso uso) const;

    // A member's body under the family's error handler.
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo())
    {
        return protegerMembroDAL(m_sistema, m_classe, membro, std::forward<F>(corpo));
    }
    // A refusal of the member itself (the error-message table's text when no
    // description is given).
    [[noreturn]] void recusar(int32_t numero, const char* membro, const QString& descricao = {}) const;
    // An update's refusal: the record is reset first unless Ic_Salvando.
    [[noreturn]] void recusarAlteracao(bool Ic_Salvando, int32_t numero, const QString& descricao = {},
                                       const char* membro = "Alterar");
    // The row Alterar writes, read by the record's key; without a key or a row,
    // Alterar's refusal with semRegistro as the missing row's description.
    db::Recordset linhaParaAlterar(bool Ic_Salvando, const QString& semRegistro);

    // A record set on the shared connection with the system record's cursor
    // type and, when not 0, its lock type.
    db::Recordset abrir(const QString& origem) const;
    // The same on a query whose "?" markers take the values.
    db::Recordset abrir(const QString& sql, const QList<Variant>& valores) const;
    // A static client-side set of the query, detached from the shared
    // connection: readable after it closes, blind to later changes. Under a
    // lock type above read-only its rows take values in memory alone.
    db::Recordset abrirDesligada(const QString& sql, int lockType = 1) const;
    // The same as a whole member's body, under its handler.
    db::Recordset abrirDesligada(const char* membro, const QString& sql, int lockType = 1);
    // The user company the system record holds; 91 when it holds none.
    const VOEmpresaUsuaria& ObVOEmpresaUsuaria() const;
    // The company a row written with this code belongs to: a 0 is written as
    // the user company's.
    int32_t empresaGravada(int32_t Cd_PessoaUsuaria) const;
    // The SQL dialect of the shared connection's engine.
    const DialetoSql& dialeto() const;
    // Runs a statement on the shared connection; an empty one (a database kind
    // without a dialect) is refused with a command error naming the kind,
    // before it reaches the connection.
    void executar(const QString& sql) const;

private:
    const Chave* varianteInformada(Uso uso) const;
    void lerAntes(const Chave& chave, Uso uso);

    const char* m_classe;
    QString m_tabela;
    std::vector<Chave> m_chaves;
    QStringList m_camposSequenciais;
    std::shared_ptr<ObjetoValor> m_vo;
    VOSistema* m_sistema = nullptr;
};
