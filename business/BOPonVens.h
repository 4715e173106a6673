#pragma once

#include "ColecaoChaveada.h"

#include <QObject>
#include <QString>
#include <memory>

class BOPonVen;
class BOSistema;
class DALPonVens;
namespace db {
class Recordset;
}

// The user company's sale points as business objects, each under the
// decimal text of its code ("7", never "007"). Every member that touches the
// collection creates it empty when there is none.
class BOPonVens : public QObject {
    Q_OBJECT
public:
    using Colecao_t = ColecaoChaveada<BOPonVen>;

    BOPonVens();
    ~BOPonVens() override;

    BOSistema* ObBOSistema() const { return m_sistema; }
    // Hands the system record to the data access; the items keep their own.
    void setObBOSistema(BOSistema* sistema);

    int32_t Count();
    // The items in collection order, as (key, object).
    auto begin() { return colecao().begin(); }
    auto end() { return colecao().end(); }
    const QString& De_Andamento() const { return m_andamento; }

    void RemoverPonVen(const QString& Key);
    std::shared_ptr<BOPonVen> ConsultarPonVen(const QString& Key);
    void AdicionarPonVen(std::shared_ptr<BOPonVen> mObBOPonVen, const QString& Key);
    // Puts the object under the key, at the end, replacing any item there.
    void SalvarPonVen(std::shared_ptr<BOPonVen> mObBOPonVen, const QString& Key);

    std::shared_ptr<Colecao_t> Colecao();
    // The given collection itself from now on (not a copy); none is allowed.
    void setColecao(std::shared_ptr<Colecao_t> colecao) { m_colecao = std::move(colecao); }
    void TrocarColecao(std::shared_ptr<Colecao_t> CObPonVens) { setColecao(std::move(CObPonVens)); }

    // Loads every sale point of the user company on the connection the caller
    // holds, without clearing the collection first: rows already held are
    // replaced and moved to the end, items without a row stay.
    void ConsultarTodas();

signals:
    void MudouAndamento(const QString& De_Andamento);

private:
    Colecao_t& colecao();
    void setAndamento(const QString& texto);
    // The member's body under the family's error handler.
    template <class F> auto protegido(const char* membro, F&& corpo) -> decltype(corpo());
    std::shared_ptr<BOPonVen> novoDaLinha(db::Recordset& rs) const;

    BOSistema* m_sistema = nullptr;
    std::unique_ptr<DALPonVens> m_dal;
    std::shared_ptr<Colecao_t> m_colecao;
    QString m_andamento;
};
