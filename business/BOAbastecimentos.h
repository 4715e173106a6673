#pragma once

#include "ColecaoChaveada.h"

#include <QObject>
#include <QString>
#include <memory>

class BOAbastecimento;
class BOSistema;
class DALAbastecimentos;
namespace db {
class Recordset;
}

// Dispensings as business objects, each under the decimal text of its code,
// and the lists of those not yet sold. The lists run on the connection the
// caller holds. Every member that touches the collection creates it empty
// when there is none.
class BOAbastecimentos : public QObject {
    Q_OBJECT
public:
    using Colecao_t = ColecaoChaveada<BOAbastecimento>;

    BOAbastecimentos();
    ~BOAbastecimentos() override;

    BOSistema* ObBOSistema() const { return m_sistema; }
    void setObBOSistema(BOSistema* sistema);

    int32_t Count();
    auto begin() { return colecao().begin(); }
    auto end() { return colecao().end(); }
    const QString& De_Andamento() const { return m_andamento; }

    void RemoverAbastecimento(int32_t Cd_Abastecimento);
    std::shared_ptr<BOAbastecimento> ConsultarAbastecimento(int32_t Cd_Abastecimento);
    // Without a key the item goes under its record's code.
    void AdicionarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento, const QString& Key = {});
    // Puts the object under its code, at the end, replacing any item there.
    void SalvarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento);

    std::shared_ptr<Colecao_t> Colecao();
    // The given collection itself from now on (not a copy).
    void setColecao(std::shared_ptr<Colecao_t> CObAbastecimentos) { m_colecao = std::move(CObAbastecimentos); }
    void TrocarColecao(std::shared_ptr<Colecao_t> CObAbastecimentos) { setColecao(std::move(CObAbastecimentos)); }

    // Newest end first (oldest with the flag off); only the cashier's shifts
    // when one is given. Detached.
    db::Recordset& ConsultarAbastecimentoPendentesRs(int32_t Cd_Funcionario = 0,
                                                     bool Ic_OrdemDecrescenteTermino = true);
    // Newest code first, open on the caller's connection.
    db::Recordset& ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs();
    void VerificaAbastecimentosBaixadosSemEmissaoCupom();

signals:
    void MudouAndamento(const QString& De_Andamento);

private:
    Colecao_t& colecao();
    DALAbastecimentos& dal();
    void setAndamento(const QString& texto);
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo());
    // The body of a collection member between its progress text and the
    // cleared one.
    template <class F> auto comAndamento(const char* membro, const char* texto, F&& corpo) -> decltype(corpo());

    BOSistema* m_sistema = nullptr;
    std::unique_ptr<DALAbastecimentos> m_dal;
    std::shared_ptr<Colecao_t> m_colecao;
    QString m_andamento;
};
