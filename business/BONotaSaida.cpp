#include "BONotaSaida.h"

#include "BOItemNotaSaida.h"

BONotaSaida::BONotaSaida() : BO("BONotaSaida"), m_item(std::make_shared<BOItemNotaSaida>()) {}

BONotaSaida::~BONotaSaida() = default;

void BONotaSaida::setObBOSistema(BOSistema* sistema)
{
    BO::setObBOSistema(sistema);
    m_item->setObBOSistema(sistema);
}

void BONotaSaida::setObBOItemNotaSaida(std::shared_ptr<BOItemNotaSaida> item)
{
    m_item = std::move(item);
}

void BONotaSaida::Excluir(CdTipoExclusao No_TipoExclusao)
{
    protegido("Excluir", [&] {
        Validar(Tp_EdicaoExclusao);
        dal().Excluir(No_TipoExclusao);
        emit RegistroExcluido();
    });
}
