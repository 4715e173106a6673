#pragma once

#include "DALBase.h"
#include "TransacaoAberta.h"

#include <initializer_list>

// A person's role (customer, supplier, employee): the shared person row in Pessoa and
// the role's own row under the same number, the role's code being the person
// code. The role table's class gives its code field as its one generated
// field, and writes its role steps with the family members; the person steps
// are here. None of them opens the connection. A member that writes both rows
// writes them as one unit: in a transaction of its own label
// ("<Classe>.<Membro>"), joining one the caller holds.
class DALPapelDePessoa : public DALBase {
public:
    // Between a member's person row and its role row.
    static constexpr const char* pontoEntrePessoaEPapel = "papel-de-pessoa-entre-as-linhas";

    // The code is to be generated while the role's code is 0.
    bool temCampoSequencial() const override;

    // Saves the person row (update or insert), then inserts the role row; a
    // duplicate key comes back as the database gave it.
    void Incluir() override;
    // As Incluir for a code just drawn from the person sequence: the person
    // row is inserted, never updated, so a person another station stored
    // under the same code meanwhile is not written over but refused as a
    // duplicate key.
    void IncluirComCodigoNovo();
    // The person row saved (see alterarPessoaDoPapel), then the role row updated.
    void Alterar(bool Ic_Salvando = false) override;
    // The role row's stored columns, then the person row's; none without
    // the role row. The person row is read, and locked, first, as Alterar
    // writes it first.
    std::vector<Variant> ColunasGravadas(const QStringList& somente = {}) override;

    // Copies the person row of Cd_Pessoa into the record, over what it held;
    // a company or person code of 0 gives 0x80040201, no row 0x80040202
    // ("...(<role table>)"), the record being reset first when the flag says so.
    virtual ObjetoValor& ConsultarPessoa(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);
    // Whether any person holds exactly the record's CPF/CNPJ text; the record
    // then takes that person's code. False without reading when the text is
    // empty or the company is 0.
    bool CnpjOuCpfCadastradoComoPessoa();
    // The same for a person other than the record's own (Cd_Pessoa): one
    // stored under another code since the record took its person.
    bool CnpjOuCpfCadastradoComoOutraPessoa();
    // Holds the record's CPF/CNPJ for the rest of the running transaction
    // (DialetoSql::travarDocumento), so that a lookup after it sees what
    // another station stored of that document; nothing outside one.
    void TravarDocumento();

protected:
    using DALBase::DALBase;

    // The person part (resetting the record on failure when
    // `restaurarPessoa`), the user company into the record, then the role row.
    ObjetoValor& consultarPessoaEPapel(bool restaurarPessoa, bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    // The person step of Alterar: the row saved (updated, or inserted when
    // missing) unless the role only updates it.
    virtual void alterarPessoaDoPapel(bool) { SalvarPessoa(); }
    // The member's steps as one unit under its handler.
    template <class F> void numaUnidade(const char* membro, F&& passos)
    {
        protegido(membro, [&] {
            TransacaoAberta transacao(ObVOSistema(), QLatin1String(classe()) + QLatin1Char('.') + QLatin1String(membro));
            passos();
            transacao.gravar();
        });
    }
    // A role's own finishing of the person row before it is stored.
    virtual void completarLinhaDaPessoa(db::Recordset&) const {}
    // An address of the person row (its street and district columns) and the
    // record's properties its state and city go to.
    struct CidadeDaPessoa {
        const char* logradouro;
        const char* bairro;
        const char* uf;
        const char* cidade;
    };
    // Each address's state and city into the record, the person row keeping
    // none: those of its street, or of its district when the street names no
    // city of a state; 0 for neither.
    void lerCidadesDosEnderecos(std::initializer_list<CidadeDaPessoa> enderecos);

    // Updates the person row of Cd_Pessoa from the record; a code of 0 gives
    // 0x80040201, no row 0x80040202, the record reset first unless saving.
    void AlterarPessoa(bool Ic_Salvando);
    // Inserts the person row, stamped with today's date.
    void IncluirPessoa();
    // Updates the person row, or inserts it when the code is 0 or no row has it.
    void SalvarPessoa();
    // As CnpjOuCpfCadastradoComoPessoa, the person having to hold this role
    // in the record's company; reported under `membro`.
    bool cnpjOuCpfCadastradoNoPapel(const char* membro);

    // The record's field that takes a found person's code: the role's
    // generated code, unless the role says otherwise.
    virtual QString codigoDoPapel() const;

private:
    int32_t inteiro(const char* campo) const;
    bool documentoPesquisavel() const;
    // The code of the first row of the lookup into the role's code.
    bool tomarCodigoEncontrado(const QString& sql, const QString& campo);
};
