#include "BOPonVens.h"

#include "BOPonVen.h"
#include "BOSistema.h"
#include "DALPonVens.h"
#include "Recordset.h"

namespace {
// The columns a record cannot take: a name no property has, a value of
// another type or a null.
bool colunaIgnorada(int32_t numero)
{
    return numero == ErroNumero::PropriedadeInexistente || numero == ErroNumero::TipoIncompativel
           || numero == ErroNumero::UsoInvalidoDeNull;
}
}  // namespace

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
    for (int i = 0; i < rs.FieldCount(); ++i) {
        db::Field campo = rs.Fields(i);
        try {
            item->ObVO().definir(campo.Name(), campo.Value());
        } catch (const Erro& e) {
            if (!colunaIgnorada(e.numero()))
                throw;
        }
    }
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
