<?xml version="1.0" encoding="utf-8"?>
<mapData>
  <gridNum>5,9</gridNum>
  <gridSize>0,0</gridSize>
  <GridType>2_0=2:2_8=3:1_4=1</GridType>
  <sceneObject>0_4=1:4_4=1</sceneObject>
  <roadPath>2_0=2_8,2_7,2_6,2_5,2_4,2_3,2_2,2_1,2_0</roadPath>
  <gridBlock>rock=200,400,mapview_rock.png</gridBlock>
  <backgroundImg>mapview_draw_high.png,mapview_draw_low.png</backgroundImg>
</mapData>
