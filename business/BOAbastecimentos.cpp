/*
 * Keeps dispensings as a keyed collection and passes the queries for unsold ones to a data-access
 * object made on first use. Setting the system also creates that object, so the system should be
 * set before a list is asked for. Items are filed under their code's decimal text unless the
 * caller gives a key.
 */
#include "BOAbastecimentos.h"

#include "BOAbastecimento.h"
#include "BOSistema.h"
#include "DALAbastecimentos.h"
#include "Recordset.h"

BOAbastecimentos::BOAbastecimentos() : BOColecao("BOAbastecimentos", "Abastecimento") {}

// Defined here because the unique_ptr needs the complete DALAbastecimentos to destroy it, and the
// header only declares that class.
BOAbastecimentos::~BOAbastecimentos() = default;

DALAbastecimentos& BOAbastecimentos::dal()
{
    if (!m_dal)
        m_dal = std::make_unique<DALAbastecimentos>();
    return *m_dal;
}

void BOAbastecimentos::setObBOSistema(BOSistema* sistema)
{
    guardarSistema(sistema);
    // A null system is passed on as a null record, not dereferenced.
    dal().setObVOSistema(sistema ? &sistema->ObVO() : nullptr);
}

void BOAbastecimentos::AdicionarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento,
                                              const QString& Key)
{
    // The key is taken before the pointer is moved away; code 57 gives "57".
    const QString k = Key.isEmpty() ? chave(mObBOAbastecimento->ObVO().Cd_Abastecimento) : Key;
    adicionar(std::move(mObBOAbastecimento), k);
}

void BOAbastecimentos::SalvarAbastecimento(std::shared_ptr<BOAbastecimento> mObBOAbastecimento)
{
    const QString k = chave(mObBOAbastecimento->ObVO().Cd_Abastecimento);
    salvar(std::move(mObBOAbastecimento), k);
}

db::Recordset& BOAbastecimentos::ConsultarAbastecimentoPendentesRs(int32_t Cd_Funcionario,
                                                                   bool Ic_OrdemDecrescenteTermino)
{
    // The explicit return type keeps the reference; without it the lambda would return a Recordset
    // by value.
    return protegido("ConsultarAbastecimentoPendentesRs", [&]() -> db::Recordset& {
        return dal().ConsultarAbastecimentoPendentesRs(Cd_Funcionario, Ic_OrdemDecrescenteTermino);
    });
}

db::Recordset& BOAbastecimentos::ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs()
{
    return protegido("ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs",
                     [&]() -> db::Recordset& { return dal().ConsultarAbastecimentoPendentesOrdenadoPorCodigoRs(); });
}

void BOAbastecimentos::VerificaAbastecimentosBaixadosSemEmissaoCupom()
{
    protegido("VerificaAbastecimentosBaixadosSemEmissaoCupom",
              [&] { dal().VerificaAbastecimentosBaixadosSemEmissaoCupom(); });
}
