/*
 * Builds nozzle objects from database rows and files them in the keyed collection. ConsultarTodas
 * opens the connection and sends each row through novoDaLinha and SalvarBomba, so a load follows
 * the same replace-or-add path as a single save. setObBOSistema has to come before a load, because
 * the connection and every new item take the system from it.
 */
#include "BOBombas.h"

#include "BOBomba.h"
#include "BOSistema.h"
#include "DALBombas.h"
#include "DALModulo.h"
#include "Recordset.h"

BOBombas::BOBombas() : BOColecao("BOBombas", "Bomba", "bomba"), m_dal(std::make_unique<DALBombas>()) {}

BOBombas::~BOBombas() = default;

void BOBombas::setObBOSistema(BOSistema* sistema)
{
    guardarSistema(sistema);
    m_dal->setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

std::shared_ptr<BOBomba> BOBombas::ConsultarBomba(const QString& De_EnderecoLogicoBico, const QString& Cd_Bomba)
{
    if (De_EnderecoLogicoBico.isEmpty())
        return consultar(Cd_Bomba);
    // Stored addresses have two characters, so "5" is looked up as "05", while "05" and longer
    // text pass unchanged.
    return consultar(De_EnderecoLogicoBico.size() == 1 ? QLatin1Char('0') + De_EnderecoLogicoBico
                                                       : De_EnderecoLogicoBico);
}

void BOBombas::AdicionarBomba(std::shared_ptr<BOBomba> mObBOBomba, const QString& Key)
{
    // The key is taken before the pointer is moved; afterwards mObBOBomba is empty and could not
    // be read.
    const QString chave = Key.isEmpty() ? mObBOBomba->ObVO().De_EnderecoLogicoBico() : Key;
    adicionar(std::move(mObBOBomba), chave);
}

void BOBombas::SalvarBomba(std::shared_ptr<BOBomba> mObBOBomba, Tp_IndiceColecaoBombaEnum Tp_Indice)
{
    const VOBomba& vo = mObBOBomba->ObVO();
    // For pump code 7 stored at address "05", this yields "7" or "05".
    const QString chave = Tp_Indice == Tp_IndiceColecaoBombaCdBomba ? QString::number(vo.Cd_Bomba)
                                                                   : vo.De_EnderecoLogicoBico();
    salvar(std::move(mObBOBomba), chave);
}

std::shared_ptr<BOBomba> BOBombas::novoDaLinha(db::Recordset& rs) const
{
    auto item = std::make_shared<BOBomba>();
    item->setObBOSistema(ObBOSistema());
    DALModulo::TransferirDadosDeBdParaVO(rs, item->ObVO());
    return item;
}

void BOBombas::ConsultarTodas()
{
    Tp_IndiceColecaoBombaEnum porEndereco = Tp_IndiceColecaoBombaDeLogica;
    ConsultarTodas(porEndereco);
}

void BOBombas::ConsultarTodas(Tp_IndiceColecaoBombaEnum& Tp_Indice)
{
    const QString rotulo = QStringLiteral("BOBombas.ConsultarTodas");
    protegido("ConsultarTodas", [&] {
        ObBOSistema()->AbrirConexao(rotulo);
        if (Tp_Indice != Tp_IndiceColecaoBombaCdBomba)
            Tp_Indice = Tp_IndiceColecaoBombaDeLogica;
        db::Recordset& rs = m_dal->ConsultarTodasRs();
        for (; !rs.Eof(); rs.MoveNext())
            SalvarBomba(novoDaLinha(rs), Tp_Indice);
        ObBOSistema()->FecharConexao(rotulo);
    });
}
