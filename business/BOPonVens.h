#pragma once

#include "BOColecao.h"

#include <QString>
#include <memory>

class BOPonVen;
class BOSistema;
class DALPonVens;
namespace db {
class Recordset;
}

// The user company's sale points as business objects, each under the
// decimal text of its code ("7", never "007").
class BOPonVens : public BOColecao<BOPonVen> {
public:
    BOPonVens();
    ~BOPonVens() override;

    // Hands the system record to the data access; the items keep their own.
    void setObBOSistema(BOSistema* sistema);

    void RemoverPonVen(const QString& Key) { remover(Key); }
    std::shared_ptr<BOPonVen> ConsultarPonVen(const QString& Key) { return consultar(Key); }
    void AdicionarPonVen(std::shared_ptr<BOPonVen> mObBOPonVen, const QString& Key)
    {
        adicionar(std::move(mObBOPonVen), Key);
    }
    void SalvarPonVen(std::shared_ptr<BOPonVen> mObBOPonVen, const QString& Key)
    {
        salvar(std::move(mObBOPonVen), Key);
    }

    // Loads every sale point of the user company on the connection the caller
    // holds, without clearing the collection first: rows already held are
    // replaced and moved to the end, items without a row stay.
    void ConsultarTodas();

private:
    std::shared_ptr<BOPonVen> novoDaLinha(db::Recordset& rs) const;

    std::unique_ptr<DALPonVens> m_dal;
};
