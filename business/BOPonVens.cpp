#include "BOPonVens.h"

#include "BOPonVen.h"
#include "BOSistema.h"
#include "DALPonVens.h"
#include "LinhaNoRegistro.h"
#include "Recordset.h"

BOPonVens::BOPonVens() : BOColecao("BOPonVens", "PonVen"), m_dal(std::make_unique<DALPonVens>()) {}

BOPonVens::~BOPonVens() = default;

void BOPonVens::setObBOSistema(BOSistema* sistema)
{
    guardarSistema(sistema);
    m_dal->setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

std::shared_ptr<BOPonVen> BOPonVens::novoDaLinha(db::Recordset& rs) const
{
    auto item = std::make_shared<BOPonVen>();
    item->setObBOSistema(ObBOSistema());
    copiarLinhaNoRegistro(rs, item->ObVO());
    return item;
}

void BOPonVens::ConsultarTodas()
{
    protegido("ConsultarTodas", [&] {
        db::Recordset& rs = m_dal->ConsultarTodasRs();
        if (rs.BOF() && rs.Eof())
            return;
        const long linhas = rs.RecordCount();
        for (long i = 0; i < linhas && !rs.Eof(); ++i) {
            std::shared_ptr<BOPonVen> item = novoDaLinha(rs);
            const QString chave = QString::number(item->ObVO().Cd_PonVen);
            SalvarPonVen(std::move(item), chave);
            rs.MoveNext();
        }
    });
}
