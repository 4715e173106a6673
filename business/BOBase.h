#pragma once

#include "Enumeracoes.h"
#include "ErrosMelvane.h"
#include "EventosDeRegistro.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

class BOSistema;
class DALBase;
class FalhasDeValidacao;
class ObjetoValor;
class Variant;

// The members every business object shares, over its data-access object
// (see BO.h). Each member runs under the family's error handler (ErrosMelvane.h)
// and raises its event only after it succeeded; Consultar raises none. The
// caller owns the connection bracket and any transaction.
class BOBase : public EventosDeRegistro {
    Q_OBJECT
public:
    // A duplicate key on insert is retried this many times, the generated
    // keys moved on before each retry.
    static constexpr uint8_t maxRetentativas = 10;

    ~BOBase() override;

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Required before any member reads or writes data: its record is the
    // data-access object's system record. Not owned.
    virtual void setObBOSistema(BOSistema* sistema);

    // The record, whatever its class (BO<VO, D> gives it typed).
    ObjetoValor& ObVO();
    // Validates for a query and fills the record from the row of its key;
    // with the flag, a missing key or row resets the record before the
    // error. A class with its own query overrides it.
    virtual ObjetoValor& Consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro = false);

    // The class's rules for the edit type; failures raise 0x80040661.
    bool Validar(Tp_EdicaoEnum No_TipoEdicao = Tp_EdicaoOmitido);
    virtual void Excluir();
    // Updates the record's row; with Ic_Salvando a missing key or row leaves
    // the record as it is (Salvar goes on to insert it).
    virtual void Alterar(bool Ic_Salvando = false);
    // Inserts the record with its generated keys.
    virtual void Incluir();
    // Updates the record's row, or inserts it when it has no key or no row;
    // which of the two it did.
    Tp_EdicaoEnum Salvar();
    // Whether the row of the record's key exists; no validation unless the
    // class adds it, no event.
    virtual bool Existe();
    // The stored columns of the row of the record's key, all or those
    // named, the row locked inside a transaction (DALBase::ColunasGravadas);
    // no validation.
    std::vector<Variant> ColunasGravadas(const QStringList& somente = {});

protected:
    explicit BOBase(const char* classe) : m_classe(classe) {}

    virtual DALBase& dal() = 0;
    // The class's rules in its order; none unless the class adds them.
    virtual void regras(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao) const;
    // Rules that write while they check (a class that brings dependent rows
    // in line before judging the record), after regras; a refusal of their
    // own leaves at once. None unless the class adds them.
    virtual void regrasQueGravam(FalhasDeValidacao& falhas, Tp_EdicaoEnum No_TipoEdicao);
    // Whether an error of Alterar inside Salvar leads to the insert: a
    // missing key or row unless the class adds more.
    virtual bool levaAInclusao(int32_t numero) const;
    // What the class changes after its rules and before the verdict, whatever
    // they found; nothing unless the class adds it.
    virtual void antesDoVeredito(Tp_EdicaoEnum No_TipoEdicao);
    // What Alterar and Incluir do after the validation (and the new keys),
    // right before the row is written; nothing unless the class adds it.
    virtual void antesDeGravar();
    // The data access's update inside Alterar; a class whose data access
    // takes more flags overrides it.
    virtual void alterarLinha(bool Ic_Salvando);
    // What Incluir alone does right before the row is written, after
    // antesDeGravar; nothing unless the class adds it.
    virtual void antesDaInclusao();
    // What Incluir does right after the row is written, before the
    // sequencers move on; nothing unless the class adds it.
    virtual void depoisDaInclusao();

    ObjetoValor& consultar(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    // Existe of the classes that read the row: validated for a query, the
    // record filled from the row when there is one; a missing row is false,
    // the record left as it was.
    bool existeLendo();
    // The same within a connection bracket of its own, "<Classe>.Consultar",
    // opened after the validation; a failure closes it through the handler.
    ObjetoValor& consultarNoProprioColchete(bool Ic_RestaurarDefaulSeNaoEcontrarRegistro);
    // One step of an insert: a duplicate key, while fewer than
    // maxRetentativas retries were counted in `retentativas`, counts one,
    // runs `renumerar` (which moves the generated keys past the value that
    // collided) and runs the step again.
    static void passoComRetentativa(uint8_t& retentativas, const std::function<void()>& passo,
                                    const std::function<void()>& renumerar);
    // The same step, renumbered by moving the general sequencer on.
    void passoDaInclusao(uint8_t& retentativas, const std::function<void()>& passo);

    // A member's body under the family's error handler.
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo())
    {
        return protegerMembroBO(m_sistema, m_classe, membro, std::forward<F>(corpo));
    }
    // The same inside BOSistema's bracket under "<Classe>.<membro>"; a
    // failure closes it through the handler.
    template <class F> auto naConexao(const char* membro, F&& corpo) -> decltype(corpo())
    {
        return protegido(membro, [&]() -> decltype(corpo()) {
            abrirConexao(membro);
            if constexpr (std::is_void_v<decltype(corpo())>) {
                corpo();
                fecharConexao(membro);
            } else {
                decltype(auto) resultado = corpo();
                fecharConexao(membro);
                return resultado;
            }
        });
    }
    BOSistema& sistema() const;
    const char* classe() const { return m_classe; }

    // BOSistema's bracket under "<Classe>.<membro>".
    void abrirConexao(const char* membro) const;
    void fecharConexao(const char* membro) const;

private:
    const char* m_classe;
    BOSistema* m_sistema = nullptr;
};
