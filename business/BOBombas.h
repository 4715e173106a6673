#pragma once

#include "BOColecao.h"
#include "Enumeracoes.h"

#include <QString>
#include <memory>

class BOBomba;
class BOSistema;
class DALBombas;
namespace db {
class Recordset;
}

// The user company's nozzles as business objects, keyed by the pump code
// ("7") or by the logical address as stored ("05"); keys ignore case.
class BOBombas : public BOColecao<BOBomba> {
public:
    BOBombas();
    ~BOBombas() override;

    // Hands the system record to the data access; the items keep their own.
    void setObBOSistema(BOSistema* sistema);

    void RemoverBomba(const QString& Key) { remover(Key); }
    // By the logical address when given (one character is read as "0" and
    // that character), else by the pump code as given.
    std::shared_ptr<BOBomba> ConsultarBomba(const QString& De_EnderecoLogicoBico = {}, const QString& Cd_Bomba = {});
    // Without a key, under the nozzle's logical address whatever the
    // collection is keyed by.
    void AdicionarBomba(std::shared_ptr<BOBomba> mObBOBomba, const QString& Key = {});
    // Replaces the nozzle under its key of the given kind (by default its
    // code), or adds it at the end.
    void SalvarBomba(std::shared_ptr<BOBomba> mObBOBomba,
                     Tp_IndiceColecaoBombaEnum Tp_Indice = Tp_IndiceColecaoBombaCdBomba);

    // Loads every nozzle of the user company in its own connection bracket,
    // without clearing the collection first: nozzles loaded again are
    // replaced and moved to the end, the others stay. Any kind but the code
    // keys by address and is written back as such.
    void ConsultarTodas(Tp_IndiceColecaoBombaEnum& Tp_Indice);
    void ConsultarTodas();

private:
    std::shared_ptr<BOBomba> novoDaLinha(db::Recordset& rs) const;

    std::unique_ptr<DALBombas> m_dal;
};
